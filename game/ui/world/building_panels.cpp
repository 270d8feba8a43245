/*
 * Fills the parts that the badges and popups of nodes and lines share, by writing to named
 * elements of the given UIRoot. Nothing is kept between calls: each one reads the building afresh
 * and hides what does not apply, so a panel can be filled again after the building has changed.
 * Era colours come from the level config and complete the sprite names. Prices pass through
 * PriceTag, and rates through the building's own text methods.
 */
#include "game/ui/world/building_panels.h"

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/map/upgrade_and_lockable.h"
#include "game/model/progress/achievements.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/world/captions.h"

namespace pomvel::game {
namespace {

const std::string& ColorOf(std::string_view era) { return SimulationObject::levelConfig().eras.at(era).color; }

// The next era is asked for only when the element is to be shown, so a building for which none is
// due needs no colour to be looked up.
void ShowInNextErasColor(UIRoot& root, std::string_view name, const UpgradeAndLockable& building, bool isShown) {
  if (isShown) root.UISetSprite(name, "button_" + ColorOf(building.NextEra()));
  root.UIShow(name, isShown);
}

/// By how many percent the milestone raises the rate beyond what an ordinary level does. Without a rate it is 0.
double MilestonePercent(UpgradeAndLockable& building, int levelsToGo) {
  const auto rate = [&](int levelAdd) { return building.getProductionPerSecond(levelAdd); };
  // One ordinary level's gain. When the very next level is the milestone, the step up to it would
  // already contain the bonus, so the step that led to the present level is taken instead.
  const double ordinaryStep = levelsToGo != 1 ? rate(1) - rate(0) : rate(0) - rate(-1);
  // With rates of 100, 110 and 120 and then 250 at the milestone three levels on, the ordinary
  // step is 10, and (250 - 10) / 120 = 2 makes 100 percent. Rates of zero divide zero by zero,
  // which MakeSane has to catch.
  return WFUtils::MakeSane(std::floor((rate(levelsToGo) - ordinaryStep) / rate(levelsToGo - 1) * 100 - 100));
}

void FillPremiumSwitch(UIRoot& popup, const UpgradeAndLockable& building) {
  popup.UIShow("premium_upgrade_toggler", !building.IsLocked);
  popup.UISetSprite("premium_upgrade_toggler", building.PremiumUpgradeActive ? "button_on" : "button_gold");
  popup.UIShow("button_premium_toggler_active", building.PremiumUpgradeActive);
  popup.UIShow("button_premium_toggler_inactive", !building.PremiumUpgradeActive);
}

}  // namespace

void FillLevelChip(UIRoot& badge, UpgradeAndLockable& building) {
  ShowInNextErasColor(badge, "era_up_button", building, building.CanEraUpgrade());
  badge.UISetSprite("level_button", "button_" + ColorOf(building.Era()));
  badge.UISetText("level", std::to_string(building.Level));
  badge.UIShow("levelup_arrow", building.CanUpgrade(false));
  badge.UIShow("levelup_arrow2", false);
}

void FillHeading(UIRoot& popup, UpgradeAndLockable& building) {
  const LevelConfig::UpgradeAndLockable& config = *building.config;
  const std::string rate = building.GetProductionInfoText(0);
  popup.UISetText("title_main", Format("{0} {1}", TR::_(config.popupTitleMain), building.Level));
  popup.UISetText("title_sub", WFUtils::SafeFormat(TR::_(config.popupTitleSub), rate));
  popup.UISetText("text_current_level", rate);
  popup.UISetText("text_next_level", building.IsAtTop() ? "-" : building.GetProductionAddInfoText(1));

  popup.UISetSprite("era_indicator_image", "era_indicator_" + ColorOf(building.Era()));
  popup.UISetText("era_indicator_text", TR::_(building.Era()));
  // The popup's button goes by the era level alone, while the badge's asks CanEraUpgrade, so the
  // two need not appear together.
  const bool isBehindTheTimes = building.EraLevel < Global::Instance()->Achievements->CurrentEraLevel;
  ShowInNextErasColor(popup, "button_eraUpgrade", building, isBehindTheTimes);
}

void FillMilestone(UIRoot& popup, UpgradeAndLockable& building, std::string_view goodId) {
  const LevelConfig::UpgradeAndLockable& config = *building.config;
  // The check for a positive interval below also keeps the remainder from dividing by zero.
  const int interval = config.extraEachNthLevel;
  // The next milestone lies beyond the top.
  const bool isShown = interval > 0 && !building.IsAtTop();
  popup.UIShow("milestone", isShown);
  if (!isShown) return;

  const int levelsDone = building.Level % interval;
  // Runs from 1 to the interval and is not 0 on a milestone: at level 20 with an interval of 10
  // the goal is 30 and the bar is empty. At level 23 it is 7, the text reads "23 / 30" and the bar
  // stands at 0.3.
  const int levelsToGo = interval - levelsDone;
  popup.UISetText("progress_level_text",
                  Format("{0} / {1}", building.Level, std::int64_t{building.Level} + levelsToGo));
  popup.UISetProgress("progress_level", UIRoot::ProgressAxis::X, static_cast<double>(levelsDone) / interval);

  popup.UISetText("next_step_income_boost", TR::_("node_next_step_extra_income", MilestonePercent(building, levelsToGo),
                                                  goodId.empty() ? "" : ResourceOf(goodId).assetIconSmall));
  // The bonus is worked out with the variables of the milestone level, not of the present one.
  const double bonus = building.GetExtraEachNthLevelAmount().Eval(building.GetVariables(levelsToGo));
  popup.UISetText("next_step_cash_gain", TR::_("node_next_step_extra_nth", Figure(bonus),
                                               ResourceOf(config.extraEachNthLevelResource).assetIconSmall));
}

void FillPurchase(UIRoot& popup, UpgradeAndLockable& building, std::string_view textKey) {
  const bool isLocked = building.IsLocked;
  popup.UIEnable("button_upgrade", isLocked ? building.CanUnlock(false) : building.CanUpgrade(false));
  FillPremiumSwitch(popup, building);

  // At the top there is no next price to show, so the text is settled here. The button's state and
  // the premium switch have to be set before this return.
  if (!isLocked && building.IsAtTop()) return popup.UISetText("button_upgrade_text", TR::_("top_level"));
  const NamedRegisters& variables = building.GetVariables(0);
  const PriceTag price(isLocked ? building.config->unlockCosts : building.GetUpgradeCosts(), variables);
  if (!isLocked && building.PremiumUpgradeActive) {
    const double premium = SimulationObject::levelConfig().upgradeAndLockablePremiumUpgradeCost.Eval(variables);
    popup.UISetText("button_upgrade_text",
                    TR::_("transport_button_premium", WFUtils::MakeSane(premium), price.resourceId));
  } else {
    const std::string verb = TR::_(std::string(textKey) + (isLocked ? "_is_locked" : "_is_unlocked"));
    popup.UISetText("button_upgrade_text", TR::_(textKey, price.figure, verb, price.resourceId));
  }
}

}  // namespace pomvel::game

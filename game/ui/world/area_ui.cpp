// Land under clouds: its badge, its taps and its popup.

#include "game/app/debugger.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/map/area.h"
#include "game/model/progress/achievements.h"
#include "game/ui/framework/ui_in_world.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/world/captions.h"
#include "game/ui/world/map_taps.h"

namespace pomvel::game {
namespace {

using PomvelDebugger::Debugger;

// A debugger that is in force decides alone: its year holds for every area, even one whose config
// asks for none. Otherwise the result is the config's "year" entry, and it is empty when there is
// no such entry.
std::optional<double> RequiredYear(const Area& area) {
  if (const Ref<Debugger> debugger = Debugger::Override()) return debugger->UnlockYearRequirements;
  const double* year = area.Config->unlockRequirements.TryGet("year");
  return year ? std::optional(*year) : std::nullopt;
}

// Exact matches on two years, with 4 for all others: 1850 gives 2, 1860 gives 3, and 1870 gives 4.
// A further era needs a case of its own here.
int EraBeginningIn(double year) { return year == 1850 ? 2 : year == 1860 ? 3 : 4; }

void FillRequirement(UIRoot& popup, const Area& area) {
  const std::optional<double> year = RequiredYear(area);
  popup.UIShow("requirement", year.has_value());
  if (!year) return;

  const bool isFulfilled = Global::Instance()->Achievements->GetCurrentYear() >= *year;
  // The debugger's year may be any number, so it is printed as it is and not turned into an era.
  const std::string text = Debugger::Override() ? Format("{0} {1}", TR::_("requirement_year"), *year)
                                                : Format("ERA {0}", EraBeginningIn(*year));
  popup.UISetText("requirement_year", text, isFulfilled ? colors::kBlue : colors::kGrey);
  popup.UIShow("requirement_fulfilled_icon", isFulfilled);
}

}  // namespace

void Area::OnEnable() {
  ResetInWorldUI();
  Object().Child(0).GetTransform().SetPosition(Vec3(0));
}

void Area::OnFrame() {
  if (!initialized) return;
  Object().Child(0).GetTransform().SetLocalPosition(Vec3(0));
  RefreshInWorldUI();
}

// Taps

void Area::OnTapRaw(const Finger& finger) {
  if (initialized && Contains(WorldPointOf(finger)) && IsMeantForMap(finger)) OnTap();
}

void Area::OnTap() {
  if (!initialized) return;
  Global::Instance()->UIPopupArea->Show(this);
  Select(Object());
}

// The badge

void Area::DespawnInWorldUI() {
  // Both fields are emptied before the badge is handed back, so a second call finds nothing to
  // despawn and RefreshInWorldUI stops at its null check.
  const Ref<SceneObject> badge = std::exchange(InWorldUI, nullptr);
  InWorldUIRoot = nullptr;
  if (badge && UIInWorld::Instance()) UIInWorld::Instance()->Despawn(*badge);
}

// The old badge goes first, even when no new one may follow: an area that is out of sight or
// inactive ends up without one. The refresh at the end fills the new badge at once instead of on
// the next frame.
void Area::ResetInWorldUI() {
  DespawnInWorldUI();
  if (!InWorldUITemplate || !IsInSight() || !Object().IsActiveInHierarchy()) return;
  InWorldUI = UIInWorld::Instance()->Spawn(Marker ? Marker : Object(), InWorldUITemplate);
  InWorldUIRoot = InWorldUI->FindInChildren<UIRoot>(Search::kIncludingInactive);
  RefreshInWorldUI();
}

void Area::RefreshInWorldUI() {
  if (!Config || !InWorldUIRoot) return;
  UIRoot& badge = *InWorldUIRoot;

  const PriceTag price(Config->unlockCosts, GetVariables(0));
  const Color tint = CanUnlock(false) ? colors::kWhite : colors::kGrey;
  badge.UISetText("cost", price.figure, tint);
  badge.UISetColor("unlock_button", tint);
  price.ShowIcon(badge);

  const std::optional<double> year = RequiredYear(*this);
  // Without a year the text is set to empty, which wipes what the badge showed before. The colour
  // answers to all the unlock requirements, not to the year alone.
  badge.UISetText("requirement_year", year ? Format("Era {0}", EraBeginningIn(*year)) : "",
                  Global::CheckRequirements(Config->unlockRequirements) ? colors::kBlue : colors::kBlack);
}

// The popup

void Area::RefreshUIPopup(UIPopup&, UIRoot& root) {
  root.UISetSprite("image_main", Config->previewSprite);
  root.UISetText("title_main", TR::_(Config->popupTitleMain));
  FillRequirement(root, *this);

  const PriceTag price(Config->unlockCosts, GetVariables(0));
  root.UISetText("button_upgrade_text", TR::_("area_unlock_button", price.figure, price.resourceId));
  root.UIEnable("button_upgrade", CanUnlock(false));
}

void Area::OnPopupUIEvent(std::string_view command, bool) {
  // The button's state dates from the last refresh, so CanUnlock is asked again before DoUnlock.
  if (command != "upgrade" || !CanUnlock(true)) return;
  DoUnlock();
  Global::Instance()->UIPopupArea->Hide();
}

}  // namespace pomvel::game

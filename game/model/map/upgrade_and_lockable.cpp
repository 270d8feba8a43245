/*
 * Keeps the lock, level and era of an object on the map, and carries out the purchases that change
 * them. Init readies the object, OnFrame refreshes its display and steps its simulation, and
 * Retire ends its use. Each purchase checks its conditions again, pays while the old state still
 * sets the price, changes the state, reports it and then calls a hook for subclasses. Prices are
 * formulas over one global set of registers, which RegistersAt fills for a given level, so they
 * must be evaluated before the registers are filled again.
 */
#include "game/model/map/upgrade_and_lockable.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/app/app.h"
#include "game/app/game_event_tracker.h"
#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/config/by_era.h"
#include "game/model/config/level_reach.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/tech_tree.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_button_era_upgrade.h"
#include "kit/core/qn_object_recycler.h"
#include "services/analytics/engine_analytics.h"
#include "services/analytics/game_analytics.h"

namespace pomvel::game {
namespace {

double Now() { return Global::Instance()->GameTime->CurrentTime; }

void Track(const std::string& eventName, const EventParams& params) {
  // An empty name in the configuration switches the event off.
  if (!eventName.empty()) EngineAnalytics::CustomEvent(eventName, params);
}

}  // namespace

void UpgradeAndLockable::Init(LevelConfig::UpgradeAndLockable& configuration) {
  idx_level = NamedRegisters::RegisterName("level");
  idx_locked = NamedRegisters::RegisterName("locked");
  idx_transportSpeedBonusRel = NamedRegisters::RegisterName("transportSpeedBonusRel");
  idx_nodeProductionSpeedBonusRel = NamedRegisters::RegisterName("nodeProductionSpeedBonusRel");
  idx_upgradeCostModifier = NamedRegisters::RegisterName("upgradeCostModifier");

  // An object set up again while still in use first drops its old tap connection and whatever its
  // subclass holds, before the state below is overwritten.
  if (initialized) Retire();
  Relist();
  config = configuration;
  IsLocked = configuration.initiallyLocked;
  Level = configuration.initialLevel;
  IsHidden = false;
  EraLevel = configuration.initialEraLevel;
  PremiumUpgradeActive = false;
  storage1.clear();
  storage2.clear();
  lockedUI.reset();
  // Otherwise IsAtTop could reuse an answer from the earlier configuration, if level and era
  // happened to match.
  topOf.reset();
  initialized = true;

  circleCollider = Object().Find<CircleCollider2D>();
  Input::FingerTap().Connect(*this, [this](const Finger& finger) { OnTapRaw(finger); });
  Storage = StorageData(configuration.normalResourceIds);
  ResetInWorldUI();
}

void UpgradeAndLockable::OnMessage(const Message& message) {
  // A deposited object is kept for reuse rather than destroyed, so it has to stop simulating and
  // taking taps here.
  if (message.name == QNObjectRecycler::kOnDeposit) Retire();
}

void UpgradeAndLockable::OnDestroy() {
  SimulationObject::OnDestroy();
  Retire();
}

// Can run twice for one use, on deposit and again on destruction, so each Cleanup must bear being
// repeated. Clearing the flag first keeps OnFrame from acting on a retired object.
void UpgradeAndLockable::Retire() {
  initialized = false;
  Input::FingerTap().Disconnect(*this);
  Cleanup();
}

void UpgradeAndLockable::OnFrame() {
  if (!initialized) return;
  if (IsInSight() && InWorldUI && InWorldUIRoot) {
    // Empty after Init, so the first frame in sight resets the display whatever the lock says;
    // later only a change of the lock does.
    if (std::exchange(lockedUI, IsLocked) != IsLocked) ResetInWorldUI();
    IsLocked ? RefreshUILocked() : RefreshUI();
  }
  // Outside the check above, so the object goes on working while it is out of sight.
  SimulateUnlessPaused();
  if (Marker && config && config->markerOffset != Vec3(0))
    Marker->GetTransform().SetLocalPosition(config->markerOffset);
}

NamedRegisters& UpgradeAndLockable::GetVariables(int levelAdd) {
  // At level 4, a `levelAdd` of 1 fills the registers for level 5, which previews a rate without
  // touching Level. The sum is made in double, so it cannot overflow an int.
  return RegistersAt(static_cast<double>(Level) + levelAdd, PremiumUpgradeActive);
}

// Writes into registers shared by all objects and returns a reference to them, so the next call,
// for any object or level, changes what an earlier caller still holds.
NamedRegisters& UpgradeAndLockable::RegistersAt(double level, bool isPremium) {
  using Bonus = LevelConfig::TechTreeEntry::TechTreeEntryType;
  Global& global = *Global::Instance();
  TechTree& techTree = *global.TechTree;
  const LevelConfig::UpgradeAndLockable& own = *config;

  NamedRegisters& vars = global.Variables->Vars;
  vars.Set(idx_level, level);
  vars.Set(idx_locked, IsLocked ? 0 : 1);  // Despite its name, formulas read it as "unlocked".
  vars.Set(idx_transportSpeedBonusRel, techTree.GetBonus(Bonus::TRANSPORT_SPEED, own.mainResourceId, false));
  vars.Set(idx_nodeProductionSpeedBonusRel, techTree.GetBonus(Bonus::NODE_PRODUCTION_SPEED, own.mainResourceId, false));
  // With the premium switch on, a cost formula that multiplies by this comes to 0, and the premium
  // price is charged instead.
  vars.Set(idx_upgradeCostModifier, isPremium ? 0 : 1);
  // Set last, so a variable of the configuration wins over a value above with the same name.
  vars.Set(own.GetVariables());
  return vars;
}

Amounts UpgradeAndLockable::GetUnlockCost() {
  Amounts cost;
  DynamicDictionaryExtensions::Eval(config->unlockCosts, GetVariables(0), cost);
  return cost;
}

const Formulas& UpgradeAndLockable::GetUpgradeCosts() const {
  return ByEra(config->upgradeCosts, Era(), std::to_string(EraLevel));
}

Amounts UpgradeAndLockable::GetEraUpgradeCosts() const { return config->GetEraUpgradeCostsByEra(Era()); }

const Amounts& UpgradeAndLockable::GetEraUpgradeRequirements() const {
  return config->GetEraUpgradeRequierementsByEra(Era());
}

const DynamicNumber& UpgradeAndLockable::GetExtraEachNthLevelAmount() const {
  return ByEra(config->extraEachNthLevelAmount, Era());
}

// Gathers the formulas that must still work out at a level for it to count as in reach. An era
// without upgrade costs adds none. The pointers lead into the configuration, so they must not
// outlive it.
std::vector<const DynamicNumber*> UpgradeAndLockable::LevelFedNumbers() const {
  std::vector<const DynamicNumber*> numbers;
  if (const Formulas* costs = config->upgradeCosts.TryGet(Era())) {
    for (const auto& [resourceId, cost] : *costs) numbers.push_back(&cost);
  }
  numbers.push_back(&levelConfig().upgradeAndLockablePremiumUpgradeCost);
  std::ranges::copy(ProduceNumbers(), std::back_inserter(numbers));
  return numbers;
}

// Prices are worked out with the premium switch either way, since the player may turn it at any level. The popup
// shows the next level's rate and the bonus of the next milestone, and the bonus of a milestone is paid on reaching it.
const DynamicNumber* UpgradeAndLockable::OutOfReach(int level) {
  const auto reachWith = [this, level](bool isPremium) {
    return LevelReach(
        level, config->initialLevel, [ this, isPremium ](int at) -> auto& { return RegistersAt(at, isPremium); });
  };
  const std::vector<const DynamicNumber*> levelFed = LevelFedNumbers();

  auto plain = reachWith(false);
  for (const DynamicNumber* number : levelFed) plain.Try(*number);
  for (const DynamicNumber* number : ProduceNumbers()) plain.Try(*number, kNextLevel);
  const int interval = config->extraEachNthLevel;
  const DynamicNumber* bonus = config->extraEachNthLevelAmount.TryGet(Era());
  if (interval > 0 && bonus) {
    // With an interval of 5, level 7 gives 7 + 3 = 10 and level 10 gives 10 + 0 = 10; the outer
    // remainder keeps a milestone where it is.
    const auto milestoneAtOrAfter = [interval](int at) { return at + (interval - at % interval) % interval; };
    // Level 0 would count as a milestone of its own, so the search starts at 1 at the lowest.
    plain.Try(*bonus, [&](int at) { return milestoneAtOrAfter(std::max(at, 1)); });
    // Starts one level on, so that at milestone 10 the bonus of 15 is tried as well.
    plain.Try(*bonus, [&](int at) { return milestoneAtOrAfter(at + 1); });
  }
  if (plain.Barrier()) return plain.Barrier();

  auto premium = reachWith(true);
  for (const DynamicNumber* number : levelFed) premium.Try(*number);
  return premium.Barrier();
}

bool UpgradeAndLockable::IsAtTop() {
  const std::pair now{Level, EraLevel};
  // The check runs many formulas, so its answer is kept until level or era changes. If level 20 is
  // the last in reach, OutOfReach(21) names a formula and CanUpgrade refuses.
  if (topOf != now) {
    topOf = now;
    isAtTop = OutOfReach(Level + 1) != nullptr;
  }
  return isAtTop;
}

void UpgradeAndLockable::CheckSavedLevel() {
  // The plain range check goes first, before formulas are evaluated for the saved level.
  kSavedLevel.Check(Level);
  CheckSavedLevelReach(Level, OutOfReach(Level));
}

bool UpgradeAndLockable::Can(const Formulas& costs) {
  // No costs means free. The amounts are worked out for the current level into `tmpDict`, which
  // Pay also uses, so they last only until the next evaluation.
  return costs.empty() || Can(DynamicNumber::EvalDict(costs, GetVariables(0), tmpDict));
}

bool UpgradeAndLockable::Can(const Amounts& costs) { return Global::Instance()->MetaStorage->HasAtLeast(costs); }

// Does not look at the balance, so callers check with Can first. The modifier sets the sign: for a
// cost of 50, 1 books -50 and Gain's -1 books +50.
void UpgradeAndLockable::Pay(double gameTime, const Formulas& costs, float costModifier) {
  if (costs.empty()) return;
  Global::Instance()->MetaStorage->Inc(gameTime, DynamicNumber::EvalDict(costs, GetVariables(0), tmpDict),
                                       -costModifier);
}

void UpgradeAndLockable::Pay(double gameTime, const Amounts& costs) {
  Global::Instance()->MetaStorage->Inc(gameTime, costs, -1);
}

void UpgradeAndLockable::Gain(double gameTime, const Formulas& gain) { Pay(gameTime, gain, -1); }

bool UpgradeAndLockable::CanUnlock(bool ignoreCost) {
  return IsForSale() && IsLocked && (ignoreCost || Can(config->unlockCosts));
}

void UpgradeAndLockable::DoUnlock(bool) {
  if (!CanUnlock(false)) return;
  // Paid before the lock and level change, because both feed the price formulas; the amount is
  // then the one CanUnlock checked.
  Pay(Now(), config->unlockCosts, 1);
  IsLocked = false;
  Level = levelConfig().firstLevelAfterUnlock;
  ResetInWorldUI();

  PlaySound(config->sfxUnlock);
  Track(config->trackingUnlock, {{"id", GetPersistId()}});
  GameAnalytics::ProgressionEvent(GameAnalytics::Progression::kStart, App::Instance()->activeLevelId,
                                  "Era" + std::to_string(Global::Instance()->Achievements->CurrentEraLevel),
                                  GetPersistId());
  Report(GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK);
  PostUnlock();
}

bool UpgradeAndLockable::CanUpgrade(bool ignoreCost) {
  // The price list is fetched last, so with `ignoreCost` an era without one does no harm.
  return IsForSale() && !IsAtTop() && (ignoreCost || Can(GetUpgradeCosts()));
}

void UpgradeAndLockable::DoUpgrade(bool) {
  // The premium payment stands last in the condition, so nothing is charged when the upgrade is
  // refused for another reason.
  if (!CanUpgrade(false) || (PremiumUpgradeActive && !TryToPayPremiumUpgrade())) return;
  Pay(Now(), GetUpgradeCosts(), 1);
  // Added in double, since an int at its maximum would overflow.
  Level = Truncate(Level + 1.0);

  PlaySound(config->sfxUpgrade);
  Track(config->trackingUpgrade, {{"id", GetPersistId()}, {"level", Level}});
  Report(GameEvent::UPGRADE_AND_LOCKABLE_UPGRADE, Level);
  PostUpgrade();
}

bool UpgradeAndLockable::TryToPayPremiumUpgrade() {
  const double price = Eval(levelConfig().upgradeAndLockablePremiumUpgradeCost);
  GameResources& resources = *Global::Instance()->Resources;
  // Leaves before anything is charged, and DoUpgrade then stops without changing the level.
  if (!resources.CheckPremium(price)) return false;
  resources.PayPremium(price, "UpgradeAndLockable", "PremiumUpgrade");
  return true;
}

void UpgradeAndLockable::PostUpgrade() {
  // Runs after the level has gone up: with an interval of 10, reaching 20 pays and reaching 21
  // does not. An interval of 0 or less means no bonus and also guards the remainder.
  if (config->extraEachNthLevel <= 0 || Level % config->extraEachNthLevel != 0) return;
  const DynamicNumber& bonus = GetExtraEachNthLevelAmount();
  const double amount = Eval(bonus);
  if (!(amount > 0)) return;

  if (!config->extraEachNthLevelPfx.empty()) SpawnUIPFX(config->extraEachNthLevelPfx);
  SpawnUIFloatingNumber(config->extraEachNthLevelResource, amount);
  // Gain evaluates the same formula at the same level, so the amount booked matches the number
  // shown.
  Gain(Now(), {{config->extraEachNthLevelResource, bonus}});
}

bool UpgradeAndLockable::CanEraUpgrade() {
  // An object can catch up with the player's era but not pass it: with the player in era 3, one in
  // era 2 may rise once.
  return IsForSale() && !IsLocked && EraLevel < Global::Instance()->Achievements->CurrentEraLevel &&
         Global::CheckRequirements(GetEraUpgradeRequirements()) && Can(config->GetEraUpgradeCostsByEra(Era()));
}

void UpgradeAndLockable::DoEraUpgrade() {
  if (!CanEraUpgrade()) return;
  // Paid before the era changes, since the era picks the price list.
  Pay(Now(), GetEraUpgradeCosts());
  // Upgrades start over in the new era.
  Level = 1;
  ++EraLevel;

  Track(config->trackingEraUpgrade, {{"level", Level}});
  Global::Instance()->UIButtonEraUpgrade->UpdateJumpToPosition();
  Report(GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE);
  // Comes last, so that a subclass sees the new era; Transport changes its train's art here.
  PostEraUpgrade();
}

void UpgradeAndLockable::Report(GameEvent event, double value) const {
  Global::Instance()->EventTracker->TrackEvent(event, GetPersistId(), value);
}

void UpgradeAndLockable::PlaySound(const std::string& name) {
  // An empty name means that the configuration wants no sound.
  if (!name.empty()) Audio::Play(name);
}

}  // namespace pomvel::game

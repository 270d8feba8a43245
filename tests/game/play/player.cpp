/*
 * Chooses what the scripted player does next by reading the game's model, and leaves the tapping
 * to `Hands`. Begin comes first and follows the tutorial to its end; after that, TakeTurn tries
 * its options in a fixed order: rewards, research, lines, the next level, then upgrades weighed
 * against new buildings and land. Both call WatchThePrices as they go, which measures how long the
 * coins were enough for nothing. Milestones go into the diary with the seconds since the start,
 * and TimeOf looks them up by their exact text.
 */
#include "tests/game/play/player.h"

#include <algorithm>
#include <limits>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "game/model/economy/production_prediction.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/quest_system.h"
#include "game/model/progress/tech_tree.h"
#include "tests/game/play/shopping_list.h"
#include "tests/game/play/sight.h"

namespace pomvel::game {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kLongestTutorial = 600;
/// For how many minutes the player is willing to save up for a new building or land.
constexpr double kPatience = 2;
/// An upgrade that pays for itself within so many seconds comes before all else.
constexpr double kQuickPayback = 120;
// A train loses a frame or two at every stop, so long frames err on the slow side.
constexpr double kIdleFrame = 0.5;
constexpr double kPause = 10;

Global& Context() { return *Global::Instance(); }

double CoinsPerMinute() {
  return DynamicDictionaryExtensions::GetOrDefault(Context().ProductionPrediction->ProductionPredictionMap,
                                                   sight::Level().uiResourcesCoins, 0);
}

/// Every building and line in view that is or will be for sale.
std::vector<Ref<UpgradeAndLockable>> Properties() {
  auto all = sight::Uncovered<UpgradeAndLockable>();
  std::erase_if(all, [](auto property) { return !property->CanUpgrade(true); });
  return all;
}

// A locked property whose config hides it doesn't count, so it neither sets the price of an
// expansion nor ends a wait.
bool IsLockedBuilding(UpgradeAndLockable& property) { return property.IsLocked && !property.config->hideIfLocked; }

// With the current era at 1, an unlocked building of era 0 is outdated. A locked one is not, since
// it has an unlock price instead.
bool IsOutdated(UpgradeAndLockable& property) {
  return !property.IsLocked && property.EraLevel < Context().Achievements->CurrentEraLevel;
}

/// Of a building, a rebuilding or a land.
double PriceOfNextExpansion() {
  // Stays infinite if nothing is for sale, and then TakeTurn sees no reason to save.
  double price = kNever;
  for (const Ref<UpgradeAndLockable>& property : Properties()) {
    if (IsLockedBuilding(*property)) price = std::min(price, sight::InCoins(property->GetUnlockCost()));
    if (IsOutdated(*property)) price = std::min(price, sight::InCoins(property->GetEraUpgradeCosts()));
  }
  const Ref<Area> clouds = sight::NextClouds();
  return clouds && clouds->CanUnlock(true) ? std::min(price, sight::InCoins(clouds->GetUnlockCost())) : price;
}

}  // namespace

void Player::Begin() {
  hands_.Arrive();
  while (!App::Instance()->IsTutorialFinished()) {
    // Turns a tutorial that is stuck into an error instead of an endless loop.
    if (Elapsed() > kLongestTutorial) throw Error("the tutorial does not end");
    hands_.FollowTutorial();
    WatchThePrices();
    const bool ownsBuilding = std::ranges::any_of(Properties(), [](auto property) { return !property->IsLocked; });
    // The empty diary makes this a note that is taken once, so nothing else may be noted before
    // it.
    if (ownsBuilding && diary_.empty()) Note("first purchase");
  }
  Note("tutorial finished");
}

void Player::TakeTurn() {
  WatchThePrices();
  // The first that does something ends the turn, so the later ones are not even asked.
  if (CollectRewards() || Research() || SwitchLines() || MoveOn()) return;
  // An expansion is tried only if no quick upgrade was bought. After such an upgrade the turn goes
  // on to the question of saving, with the coins that are left.
  if (!Upgrade(kQuickPayback) && Expand()) return;
  // With 1000 coins and 300 more a minute, the player saves for anything that costs up to 1000 + 2
  // * 300 = 1600, and leaves slower upgrades alone until then.
  const bool isSavingUp = PriceOfNextExpansion() <= sight::Coins() + kPatience * CoinsPerMinute();
  if (!isSavingUp) Upgrade(kNever);
  game_.Wait(kPause, kIdleFrame);
}

void Player::StayAway(double seconds, bool closesGame) {
  if (closesGame) {
    game_.Restart(seconds);
  } else {
    game_.SetFocus(false);
    game_.Skip(seconds);
    game_.SetFocus(true);
  }
  hands_.Arrive();
  // Starts the wait anew, or else the whole absence would count as time without anything to buy.
  couldLastBuyAt_ = Elapsed();
}

bool Player::CollectRewards() {
  const QuestSystem::QuestData* quest = Context().QuestSystem->GetCurrentQuest().second;
  if (quest && quest->state == QuestState::SOLVED) {
    hands_.CollectQuest();
    return true;
  }
  if (Context().Achievements->GetFinishedAchievementsCount() == 0) return false;
  hands_.CollectAchievements();
  return true;
}

// Saves up for the cheapest tech that concerns the newest land.
bool Player::Research() {
  TechTree& techs = *Context().TechTree;
  const auto& goods = sight::Level().eras.at(Format("era{0}", Context().Achievements->CurrentEraLevel)).resources;
  std::pair<double, std::string> cheapest{kNever, ""};
  for (const auto& [id, entry] : sight::Level().techTreeEntrys) {
    if (std::ranges::count(goods, entry.bonus_type_parameter) == 0) continue;
    const TechTree::TechData* bought = techs.TechMap.TryGet(id);
    const NamedRegisters& nextLevel = techs.GetVariables(bought ? *bought : TechTree::TechData{}, 1);
    // Pairs compare by price first and then by id, so a tie goes to the id that sorts first.
    cheapest = std::min(cheapest, {DynamicNumber::EvalDictToFirstNonZero(entry.upgradeCost, nextLevel), id});
  }
  // If the cheapest is too dear, so are the others. Without a matching tech the price is still
  // infinite, which keeps the empty id from reaching `Hands`.
  if (cheapest.first > Context().MetaStorage->Get(sight::Level().skillpointResource)) return false;
  hands_.Research(cheapest.second);
  return true;
}

// Sets a line to STORE once an unlocked building in view consumes what the line's building makes.
// Lines already in that mode are passed over, or they would use up every turn.
bool Player::SwitchLines() {
  const std::vector<Ref<Node>> buildings = sight::Uncovered();
  for (const Ref<Transport>& line : sight::Uncovered<Transport>()) {
    if (line->IsLocked || line->CurrentMode == Transport::NodeMode::STORE) continue;
    const auto refinesItsGoods = [&](Ref<Node> building) {
      return !building->IsLocked && building->GetConsumeResource() == line->To->GetProduceResource();
    };
    if (std::ranges::none_of(buildings, refinesItsGoods)) continue;
    hands_.Store(*line);
    return true;
  }
  return false;
}

// A level is finished when no quest is left and the next level, if there is one, is open.
bool Player::MoveOn() {
  if (Context().QuestSystem->GetCurrentQuest().second) return false;
  const std::string nextId = App::Instance()->GetNextLevelId();
  const GlobalConfig::LevelInfo* next = WFConfig::Instance().Global.levels.TryGet(nextId);
  if (next && !Global::CheckRequirements(next->unlockRequirements)) return false;

  // Noted before travelling, while the active level is still the one that was finished.
  Note(App::Instance()->activeLevelId + " finished");
  hasFinished_ = !next;
  if (next) hands_.TravelOn();
  return true;
}

bool Player::Expand() {
  if (const Ref<Area> clouds = sight::NextClouds(); clouds && clouds->CanUnlock(false)) {
    hands_.ClearClouds(*clouds);
    Note(App::Instance()->activeLevelId + " " + clouds->Name);
    ++purchases_;
    return true;
  }
  for (const Ref<Node>& building : sight::Uncovered()) {
    if (!building->CanUnlock(false)) continue;
    hands_.Build(*building);
    ++purchases_;
    return true;
  }
  for (const Ref<UpgradeAndLockable>& property : Properties()) {
    if (!property->CanEraUpgrade()) continue;
    // Read before the taps, because the same object gives the new rate afterwards. A rate that
    // merely stays the same is an error too.
    const double before = property->getProductionPerSecond(0);
    hands_.Rebuild(*property);
    if (property->getProductionPerSecond(0) <= before)
      throw Error("rebuilding made less of " + property->GetPersistId());
    ++purchases_;
    return true;
  }
  return false;
}

bool Player::Upgrade(double longestPayback) {
  // The list is complete before the first tap, and its total fits the coins at hand. Purchases
  // count single upgrades, so one target with a count of 5 adds 5.
  const std::vector<Upgrades> list = ShoppingList(sight::Coins(), longestPayback);
  for (const auto& [target, count] : list) {
    hands_.Upgrade(*target, count);
    purchases_ += count;
  }
  return !list.empty();
}

void Player::WatchThePrices() {
  // Measured before the mark moves, so that the wait that ends right now still counts: last
  // affordable at 100 s and again at 130 s makes 30 s.
  longestWait_ = std::max(longestWait_, Elapsed() - couldLastBuyAt_);
  const auto isAffordable = [](Ref<UpgradeAndLockable> property) {
    return property->IsLocked ? IsLockedBuilding(*property) && property->CanUnlock(false) : property->CanUpgrade(false);
  };
  if (std::ranges::any_of(Properties(), isAffordable)) couldLastBuyAt_ = Elapsed();
}

void Player::Note(const std::string& what) { diary_.push_back({what, Elapsed()}); }

// Infinity lets a missing milestone fail any upper limit that it is compared with.
double Player::TimeOf(const std::string& what) const {
  const auto found = std::ranges::find(diary_, what, &Milestone::what);
  return found == diary_.end() ? kNever : found->when;
}

}  // namespace pomvel::game

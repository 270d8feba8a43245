/*
 * Checks the tech tree, quests, achievements and eras in a running game whose level is extended
 * with a few small entries. Progress arrives as it does in play: production raises a total and
 * sends a message, and unlocking raises a tracked event. The tests then collect rewards and read
 * stocks, states and the year. Messages are counted through listeners that live as long as the
 * game does.
 */
#include "game/app/game_event_tracker.h"
#include "game/model/economy/game_resources.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/quest_system.h"
#include "game/model/progress/tech_tree.h"
#include "kit/core/qn_messenger.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using enum TechTree::TechTreeEntryType;

class Progress : public RunningGame {
 protected:
  // The order matters. The second level shares the achievement written before AddSecondLevel,
  // while the quests added after it belong to the first level alone, so that the second can have
  // its own.
  Progress() {
    Append(kLevel0, R"(
techTreeEntrys:
  hens: {bonus_type: RESOURCE_VALUE, bonus_type_parameter: egg, upgradeCost: {skillpoint: level},
         bonus_value_rel: 1 + 0.1 * level, bonus_value_abs: 10 * level}
  feed: {bonus_type: RESOURCE_VALUE, bonus_type_parameter: egg, bonus_value_rel: 0.5}
achievements:
  milkman: {resourceId: milk, progressGoal: 60 + 40 * level, autoReward: {erapoint: 50}, reward: {skillpoint: level}})");
    AddSecondLevel();
    Append(kLevel0, R"(
quests:
  bake: {solveAction: UPGRADE_AND_LOCKABLE_UNLOCK, solveIdentifier: bakery, rewardCurrency: {cash: 3}}
  explore: {solveAction: AREA_UNLOCK}
  never: {solveAction: AREA_UNLOCK, solveValue: 3})");
    Append("Configs/level1.yaml", "quests: {sell: {solveAction: UPGRADE_AND_LOCKABLE_UNLOCK, solveIdentifier: shop}}");
    Play();
  }

  /// How often a message is sent from now on.
  const int& Count(const std::string& message) {
    // A map keeps references to its values valid while others are added, so the caller and the
    // listener go on sharing one counter.
    int& count = counts_[message];
    QNMessenger::AddListener(message, Context().Object(), [&count] { ++count; });
    return count;
  }

  // The total is raised before the message goes out, so a listener that reads it finds the new
  // amount.
  static void Produce(const std::string& resourceId, double amount) {
    Context().TotalProduction->Inc(Now(), resourceId, amount);
    QNMessenger::Broadcast("produced", resourceId, amount);
  }

  // The counters are destroyed before the base class's game. Ending the game here keeps its
  // listeners from writing to a counter that is gone.
  void TearDown() override { game.reset(); }

 private:
  std::map<std::string, int> counts_;
};

TEST_F(Progress, TechLevelsAreBoughtAndAddUpByKindAndParameter) {
  TechTree& tree = *Context().TechTree;
  const int& updates = Count("TechTreeUpdated");
  const auto buy = [&](const std::string& id) {
    tree.GetOrCreateTech(id);
    tree.UpgradeTech(id);
  };
  buy("feed");
  // feed alone would give a factor of 0.5, which is raised to 1.
  EXPECT_EQ(tree.GetBonus(RESOURCE_VALUE, "egg", false), 1) << "never less";

  Context().MetaStorage->Set("skillpoint", 5);
  for (const char* id : {"hens", "hens", "hens", "unknown"}) buy(id);
  // The two levels of hens cost 1 + 2. The third would cost 3 with 2 left, and the unknown id
  // changes nothing, so feed and two hens make 3 updates.
  EXPECT_EQ(Stock("skillpoint"), 2);
  EXPECT_EQ(updates, 3);
  // Rebuilding between the passes must give the same sums, not add to them.
  for (int pass = 0; pass < 2; ++pass, tree.RebuildBoosterMap()) {
    // Factors of one kind add up: 1.2 from hens at level 2 and 0.5 from feed. The price is 1 * 1.7
    // plus the absolute 20.
    EXPECT_DOUBLE_EQ(tree.GetBonus(RESOURCE_VALUE, "egg", false), 1.7);
    EXPECT_DOUBLE_EQ(Context().Resources->GetAutoConvertFactor("egg"), 21.7);
  }
  // The last argument asks for the absolute bonus, which is 0 where no tech gives one; a factor
  // would be 1.
  EXPECT_EQ(tree.GetBonus(TRANSPORT_SPEED, "egg", true), 0);
  EXPECT_EQ(Context().Resources->GetAutoConvertFactor("cake"), 30);
}

TEST_F(Progress, ASellingPriceIsNeverNegative) {
  Edit(kGlobal, "autoConvertFactor: base", "autoConvertFactor: -base");
  Play();
  // The price of 30 would have turned into -30.
  EXPECT_EQ(Context().Resources->GetAutoConvertFactor("cake"), 0);
}

TEST_F(Progress, QuestsAreSolvedInAnyOrderAndCollectedInTheirs) {
  QuestSystem& quests = *Context().QuestSystem;
  const int& updates = Count("QuestUpdated");
  // Two areas solve explore while bake is still the current quest, and leave never one short of
  // its 3.
  for (const char* area : {"area2", "area3"}) Context().EventTracker->TrackEvent(GameEvent::AREA_UNLOCK, area);
  Find("shop").DoUnlock(false);
  // Another building does not solve bake, so this payout is refused and sends no update.
  quests.PayoutReward("bake");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(quests.GetCurrentQuest().first, "bake");

  Find("bakery").DoUnlock(false);
  for (int click = 0; click < 2; ++click) quests.PayoutReward("bake");
  // The second click pays nothing: 10 + 3.
  EXPECT_EQ(Stock("cash"), 13);
  EXPECT_EQ(quests.GetCurrentQuest().second->state, QuestState::SOLVED);
  quests.PayoutReward("explore");
  EXPECT_EQ(quests.GetCurrentQuest().first, "never");
  EXPECT_EQ(quests.GetCurrentQuest().second->state, QuestState::ACTIVE);
}

TEST_F(Progress, ALevelBeginsWithItsOwnQuestsAndOneListener) {
  Enter("level1");
  EXPECT_THAT(Context().QuestSystem->QuestMap, testing::ElementsAre(testing::Key("sell")));
  const int& updates = Count("achievementUpdated");
  Produce("milk", 1);
  Produce("cake", 1);
  // Milk counts once and cake not at all. A listener left over from the first level would make it
  // 2.
  EXPECT_EQ(updates, 1);
}

TEST_F(Progress, AnAchievementPaysOnReachingItsGoalAndAgainOnBeingCollected) {
  Achievements& achievements = *Context().Achievements;
  Produce("milk", 99);
  achievements.PayoutAchievementReward("milkman");
  // One short of the first goal, 60 + 40 * 1 = 100, collecting does nothing.
  EXPECT_EQ(achievements.GetFinishedAchievementsCount(), 0);
  EXPECT_EQ(achievements.GetCurrentYear(), 1840);

  Produce("milk", 1);
  Produce("milk", 50);
  // The automatic reward comes once on reaching 100. The next 50 pay nothing more while the first
  // reward is uncollected.
  EXPECT_EQ(Stock("erapoint"), 50);
  EXPECT_EQ(achievements.GetCurrentYear(), 1845);

  achievements.PayoutAchievementReward("milkman");
  EXPECT_EQ(Stock("erapoint"), 100) << "the second goal, 140, is met already";
  achievements.PayoutAchievementReward("milkman");
  // The collected rewards are 1 and then 2. The third goal is 60 + 40 * 3 = 180, above the 150
  // produced.
  EXPECT_EQ(Stock("skillpoint"), 3);
  EXPECT_EQ(achievements.AchievementMap.at("milkman").tmpGoal, 180);
  EXPECT_EQ(achievements.GetFinishedAchievementsCount(), 0);
}

TEST_F(Progress, AnAchievementStopsAtTheLastLevelThatASaveKeeps) {
  // The reward of the fourth level is not finite, so the achievement goes no further than its second.
  Edit(kLevel0, "reward: {skillpoint: level}", "reward: {skillpoint: 10 ^ (100 * level)}");
  Play();
  // Enough for the first four goals, 100 to 220, so the reward alone can hold the achievement
  // back.
  Produce("milk", 1e6);
  for (int click = 0; click < 4; ++click) Context().Achievements->PayoutAchievementReward("milkman");
  // Looks the achievement up on each call, since Play below starts the game again.
  const auto milkman = [] { return Context().Achievements->AchievementMap.at("milkman"); };
  EXPECT_EQ(milkman().level, 2);
  EXPECT_EQ(milkman().state, AchievementState::InProgress);
  EXPECT_EQ(Stock("erapoint"), 100);

  App::Instance()->DoSave();
  Play();
  EXPECT_EQ(milkman().level, 2);
  EXPECT_EQ(Info(), "");
}

TEST_F(Progress, TheYearWalksThroughTheErasAndRoundsHalvesToEven) {
  Achievements& achievements = *Context().Achievements;
  // The first era gains 10 years over 100 points. So 25 points give 2.5, rounded to 2, and 35 give
  // 3.5, rounded to 4. Past the last era the year stays at its end.
  const std::pair<double, int> cases[] = {{0, 1840}, {25, 1842}, {35, 1844}, {100, 1850}, {250, 1855}, {9999, 1860}};
  for (const auto& [points, year] : cases) {
    Context().TotalProduction->Set("erapoint", points);
    achievements.UpdateEraData();
    EXPECT_EQ(achievements.GetCurrentYear(), year) << points;
  }

  for (auto& [key, era] : WFConfig::Instance().CurrentLevel->eras) era.start_year = era.end_year = 0;
  achievements.UpdateEraData();
  EXPECT_EQ(achievements.GetCurrentYear(), 1) << "there is no year 0";

  achievements.SetCurrentEraLevel(3);
  achievements.SetCurrentEraLevel(2);
  // The era level rises but does not fall.
  EXPECT_EQ(achievements.CurrentEraLevel, 3);

  // Leaving the level first takes away the eras from which the year is worked out.
  App::Instance()->OnBack();
  achievements.ResetData();
  EXPECT_EQ(achievements.GetCurrentYear(), 1800) << "without a level";
}

}  // namespace
}  // namespace pomvel::game

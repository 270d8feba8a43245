/*
 * Two suites check the quest card. QuestCard appends its quests to a small level and walks through
 * them in order: the thumbnail is compared when a quest becomes current, after a restart and once
 * it is solved, and collecting the reward brings up the next one. FirstLevel plays the shipped
 * "level0" and follows a tap on the card to the camera's new position.
 */
#include "engine/render/camera.h"
#include "game/model/progress/quest_system.h"
#include "kit/core/qn_messenger.h"
#include "tests/game/play/shipped_level.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

// Each quest is of another kind than the one before it. The first is about a line, whose train the card can only know
// once the map stands.
constexpr const char* kQuests = R"(
quests:
  ride: {solveAction: UPGRADE_AND_LOCKABLE_UNLOCK, solveIdentifier: line_bakery, rewardCurrency: {cash: 1}, description: ride}
  bake: {solveAction: UPGRADE_AND_LOCKABLE_UNLOCK, solveIdentifier: bakery, rewardCurrency: {cash: 1}, description: bake}
  clouds: {solveAction: AREA_UNLOCK, solveIdentifier: area2, rewardCurrency: {cash: 1}, description: clouds}
  steam: {solveAction: UPGRADE_AND_LOCKABLE_ERA_UPGRADE, solveIdentifier: line_farm, rewardCurrency: {cash: 1}, description: steam}
  anywhere: {solveAction: AREA_UNLOCK, rewardCurrency: {cash: 1}, description: anywhere}
  rebuild: {solveAction: UPGRADE_AND_LOCKABLE_ERA_UPGRADE, solveIdentifier: farm, rewardCurrency: {cash: 1}, description: rebuild}
)";

class QuestCard : public RunningGame {
 protected:
  QuestCard() {
    Append(kLevel0, kQuests);
    // The sprite added here is the thumbnail that the quest about the bakery expects. Texts are
    // edited in the constructor, ahead of Play.
    Edit(kLevel0, "produceResourceId: dough", "produceResourceId: dough, previewSprite: map1_area1_bldg2");
  }

  void Begin() {
    Play();
    game->Wait(0.5);
  }
  // A widget without a sprite yields "", which no row expects, so a missing picture fails the
  // comparison.
  std::string Thumbnail() const { return game->Widget("quest_thumbnail").sprite.value_or(""); }
};

TEST_F(QuestCard, ShowsWhatEachQuestIsAboutAndTheSameAfterARestart) {
  // `about` is the identifier reported to CheckEvent. The quest "anywhere" names none in its
  // config, so reporting area2 must solve it, while its card shows icon_quest instead of that
  // area's picture.
  struct Row {
    const char* quest;
    GameEvent solvedBy;
    const char* about;
    const char* thumbnail;
  };
  // The lines of the small level end at nodes of the bakery's chain. A line's quest shows the train that it brings.
  const Row rows[] = {
      {"ride", GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK, "line_bakery", "Pastry1"},
      {"bake", GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK, "bakery", "map1_area1_bldg2"},
      {"clouds", GameEvent::AREA_UNLOCK, "area2", "map1_area2_station"},
      {"steam", GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE, "line_farm", "Pastry2"},
      {"anywhere", GameEvent::AREA_UNLOCK, "area2", "icon_quest"},
      {"rebuild", GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE, "farm", "map1_area1_bldg1"},
  };
  Begin();
  for (const auto& [quest, solvedBy, about, thumbnail] : rows) {
    ASSERT_EQ(Context().QuestSystem->GetCurrentQuest().first, quest);
    EXPECT_EQ(Thumbnail(), thumbnail) << quest;
    // The restart comes before the quest is solved, so the same quest has to be current again and
    // find its picture anew.
    Begin();
    EXPECT_EQ(Thumbnail(), thumbnail) << quest << ", after a restart";

    Context().QuestSystem->CheckEvent(solvedBy, about, 0);
    game->RunFrame();
    EXPECT_EQ(Thumbnail(), thumbnail) << quest << ", solved";
    game->TapWidget("button_quest_collect");
    game->Wait(0.5);
  }
  EXPECT_FALSE(game->Shows("quest_card"));
}

using FirstLevel = ShippedLevel;
INSTANTIATE_TEST_SUITE_P(Shipped, FirstLevel, testing::Values("level0"));

TEST_P(FirstLevel, ATapOnTheCardOfTheFirstLinesQuestLeadsToItsTruck) {
  for (auto& [id, quest] : Context().QuestSystem->QuestMap) {
    // Quests ahead of this one in the map's order become REWARDED; this one and those after it
    // keep their state.
    if (id == "lumberjack_001_train") break;
    quest.state = QuestState::REWARDED;
  }
  QNMessenger::Broadcast("QuestUpdated");
  game.TapWidget("quest_card");
  game.Wait(2, 0.05);
  EXPECT_LT(glm::distance(Vec2(Camera::Main()->GetTransform().Position()), Vec2(18, -52)), 0.5f);
}

}  // namespace
}  // namespace pomvel::game

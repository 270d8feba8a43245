/*
 * Reads the state of a game before play and again in the middle of it, and compares both with
 * known content. The configuration is edited before the game opens, so that its tutorial step can
 * point at a widget which the test adds only later.
 */
#include "tools/driver/game_state.h"

#include "engine/ui/placement.h"
#include "game/app/tutorial_object.h"
#include "services/records/json.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

using DriverState = RunningGame;

TEST_F(DriverState, DescribesTheLevelAsItIsOnScreen) {
  Edit(kGlobal, "shortArrow: {}", "shortArrow: {hello: {gameScene: level0, subSteps: [{arrowTutorialObjectId: 901}]}}");
  Open();
  EXPECT_THAT(ToJson(ReadGameState()), testing::AllOf(HasSubstr(R"("app":"UNINITIALIZED","level":null)"),
                                                      HasSubstr(R"("step":null,"target":null)")));
  Play();
  (ui::Box("target") | ui::Size(100, 40) | ui::Anchored(ui::anchor::kTopLeft, {20, -30}) |
   With<TutorialObject>([](TutorialObject& mark) {
     // Equals arrowTutorialObjectId in the edited step, which makes this box the target of that
     // step.
     mark.tutorialObjectId = 901;
   })).Instantiate(Context().UIPFX);
  Pass(11);
  game->Look({10, 4}, 16);

  const GameState state = ReadGameState();
  EXPECT_EQ(std::tuple(state.app, *state.level, state.year, state.era), std::tuple("SIMULATING", "level0", 1840, 1));
  EXPECT_EQ(state.produced.at("egg"), 10);
  // Ends the test on a wrong count, since the indices below reach up to 6.
  ASSERT_EQ(state.buildings.size(), 10u);
  const GameState::Building& farm = state.buildings[1];
  EXPECT_EQ(farm.name + " " + farm.type, "farm Node");
  EXPECT_THAT(farm.screen, ElementsAre(FloatNear(270, 0.01), FloatNear(600, 0.01)));
  EXPECT_TRUE(state.buildings[5].hidden && state.buildings[5].locked);
  EXPECT_THAT(state.buildings[6].world, ElementsAre(4, -1));
  EXPECT_THAT(ToJson(state.areas), HasSubstr(R"("name":"area2","covered":true)"));
  EXPECT_EQ(state.tutorial.step, "hello");
  // The offset of -30 from the top anchor is reported as 30, because the rectangle counts
  // downwards. The size of 100 by 40 follows.
  EXPECT_THAT(state.tutorial.target.value(), ElementsAre(20, 30, 100, 40));
}

}  // namespace
}  // namespace pomvel::game

/*
 * Drives the tutorial through its steps and sub-steps, by real play or by events raised directly.
 * The fixture replaces the tutorial content with two sets of its own. A step moves on when its
 * sub-steps are done or when its solving action arrives, and the checks read the current step id,
 * the visible screens and whether the tutorial counts as finished. The last tests choose the set
 * through a remote configuration file.
 */
#include "game/app/tutorial.h"

#include "engine/render/camera.h"
#include "game/app/game_event_tracker.h"
#include "game/app/trackable_events.h"
#include "game/app/tutorial_object.h"
#include "game/ui/screens/ui_tutorial_arrow.h"
#include "game/ui/screens/ui_tutorial_mentor.h"
#include "game/ui/screens/ui_tutorial_overlay.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

class TutorialSteps : public RunningGame {
 protected:
  // In hello, object 901 is made by a test and 902 is not, which leaves the soft sub-step without
  // a target. The step bake waits until the bakery is unlocked and later belongs to another level,
  // so both can be current without being shown.
  TutorialSteps() {
    Edit(kGlobal, "shortArrow: {}", R"(shortArrow:
    hello:
      gameScene: level0
      subSteps:
        - {mentorText: egg, solveActionId: TUTORIAL_NEXT, solveActionSubId: next, cameraPosition: [30, 5]}
        - {arrowTutorialObjectId: 901, solveActionId: UPGRADE_AND_LOCKABLE_UPGRADE, solveAmount: 2}
        - {arrowTutorialObjectId: 902, softStep: true}
      solveAction: UPGRADE_AND_LOCKABLE_UNLOCK
      solveActionSubId: dairy
    bake:
      gameScene: level0
      conditionAction: UPGRADE_AND_LOCKABLE_UNLOCK
      conditionActionSubId: bakery
      solveAction: UPGRADE_AND_LOCKABLE_UNLOCK
      solveActionSubId: shop
      subSteps: [{mentorText: cake, solveActionId: TUTORIAL_NEXT}]
      tutorialFinish: true
    later: {gameScene: level1, subSteps: [{mentorText: milk}]}
  other:
    different: {gameScene: level0, subSteps: [{mentorText: milk}]})");
  }

  static Tutorial& Lessons() { return *Context().Tutorial; }
  static std::string Step() { return Lessons().GetCurrentTutorialStepId().value_or("none"); }
  static bool IsUp() { return IsShowing(Lessons().tutorialOverlay); }
  // Raises the event without going through the building's own unlock or upgrade.
  static void Report(GameEvent event, std::string_view subId) { Context().EventTracker->TrackEvent(event, subId); }
};

// As after a kill between the last step and the next autosave.
TEST_F(TutorialSteps, ThatAreLeftAfterTheFinishWaitForTheOfflineEarnings) {
  Play();
  App::Instance()->DoFinishTutorial();
  Play(1000);
  game->Wait(1);
  ASSERT_EQ(AppState(), State::IDLECASH);
  game->TapWidget("button_collect");
  game->Wait(1);
  EXPECT_TRUE(IsUp());
}

TEST_F(TutorialSteps, LeadThroughTheirSubStepsToTheFinish) {
  Play();
  TrackableEvents::Instance()->m_EventsData = {{"Greeted", "hello10"}, {"HalfWay", "hello11"}};
  SceneObject& target = SceneObject::Create("target");
  target.Add<TutorialObject>().tutorialObjectId = 901;
  game->Wait(2);
  EXPECT_TRUE(IsUp() && IsShowing(Lessons().tutorialMentor));
  EXPECT_FALSE(IsShowing(Lessons().tutorialArrow));
  EXPECT_LT(glm::distance(Vec2(Camera::Main()->GetTransform().Position()), Vec2(30, 5)), 0.11);

  // The action fits but the sub id does not, so the sub-step stays.
  Report(GameEvent::TUTORIAL_NEXT, "other");
  EXPECT_TRUE(IsShowing(Lessons().tutorialMentor));
  Report(GameEvent::TUTORIAL_NEXT, "next");
  EXPECT_FALSE(IsShowing(Lessons().tutorialMentor));
  EXPECT_TRUE(IsShowing(Lessons().tutorialArrow));
  EXPECT_EQ(Lessons().tutorialArrow->Target().Get(), &target);

  // The solveAmount is 2, so the first upgrade leaves the step as it is and the second completes
  // the sub-step.
  Find("farm").DoUpgrade(false);
  EXPECT_EQ(Step(), "hello");
  Find("farm").DoUpgrade(false);
  EXPECT_EQ(Step(), "bake") << "the soft sub-step has no target";
  Pass(0.5);
  EXPECT_FALSE(IsUp());
  EXPECT_THAT(Events("funnel-analytics"), testing::IsSupersetOf({"B_111_Greeted {}", "B_111_HalfWay {}"}));

  Find("bakery").DoUnlock(false);
  EXPECT_TRUE(IsUp());
  EXPECT_FALSE(App::Instance()->TutorialFinished());
  // This sub-step names no sub id, so any will do. Finishing it ends the step without the shop
  // being unlocked.
  Report(GameEvent::TUTORIAL_NEXT, "any");
  EXPECT_TRUE(App::Instance()->TutorialFinished());
  EXPECT_EQ(Step(), "later");
  EXPECT_FALSE(IsUp()) << "that step belongs to another level";
}

TEST_F(TutorialSteps, SolvedAsAWholeStartTheNextAfreshAndMayFinishTheTutorial) {
  Play();
  Report(GameEvent::TUTORIAL_NEXT, "next");
  // Comes while hello is still current, and yet counts as the condition of bake, whose mentor then
  // shows at once.
  Report(GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK, "bakery");
  Report(GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK, "dairy");
  EXPECT_EQ(Step(), "bake");
  EXPECT_TRUE(IsShowing(Lessons().tutorialMentor));
  Report(GameEvent::AREA_UNLOCK, "shop");
  EXPECT_EQ(Step(), "bake");
  Report(GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK, "shop");
  EXPECT_TRUE(App::Instance()->TutorialFinished());
}

TEST_F(TutorialSteps, ThatTheSetNoLongerHasArePassedOver) {
  Play();
  Find("bakery").DoUnlock(false);
  Edit(kGlobal, "    hello:", "    welcome:");
  // The saved game knows hello, which the content now calls welcome. It goes on to bake rather
  // than starting welcome, and the old entry stays in the map.
  Play();
  Pass(0.5);
  EXPECT_EQ(Step(), "bake");
  EXPECT_TRUE(IsUp());
  EXPECT_TRUE(Lessons().TutorialStepMap.contains("hello"));
}

TEST_F(TutorialSteps, ComeFromTheSetThatTheRemoteConfigurationNames) {
  const TemporaryFolder data;
  data.Write("remote-config.json", R"({"TutorialType": "other"})");
  options.services.dataFolder = data.Path();
  Play();
  EXPECT_EQ(Step(), "different");
  // The game is dropped while the folder still exists: data is local and would otherwise go before
  // the fixture's game.
  game.reset();
}

TEST_F(TutorialSteps, ComeFromTheDefaultSetWhenTheRemoteConfigurationNamesNone) {
  const TemporaryFolder data;
  data.Write("remote-config.json", R"({"TutorialType": "nope"})");
  options.services.dataFolder = data.Path();
  Play();
  EXPECT_EQ(AppState(), State::SIMULATING);
  // An unknown name falls back to the set shortArrow, with a warning that quotes the name.
  EXPECT_EQ(Step(), "hello");
  std::vector<std::string> warnings;
  for (const LoggedLine& line : game->TakeLog()) warnings.push_back(line.text);
  EXPECT_THAT(warnings, testing::Contains(
                            testing::AllOf(testing::HasSubstr("remote configuration"), testing::HasSubstr("'nope'"))));
  game.reset();
}

}  // namespace
}  // namespace pomvel::game

/*
 * The tutorial's screens are driven by taps: the terms, the slides, the mentor boxes and the
 * arrow, and also the rewarded video. Mentor and arrow steps are written into the global config
 * before Play, and a tap that counts as TUTORIAL_NEXT leads from one sub-step to the next. Where a
 * screen has to block the rest of the game, the tests go through the listed widgets and compare
 * which of them are tappable.
 */
#include "engine/base/format.h"
#include "game/app/rewarded_ads.h"
#include "game/app/tutorial.h"
#include "game/app/tutorial_object.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_tutorial.h"
#include "game/ui/screens/ui_tutorial_arrow.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using TutorialScreens = RunningGame;

TEST_F(TutorialScreens, TheTermsMustBeTickedBeforeTheyCanBeAccepted) {
  Open();
  Boot();
  game->RunFrame();
  // The state is checked before each tap. The box starts unticked, and three taps leave it ticked,
  // so the button can be used after the loop.
  for (const bool isTicked : {false, true, false}) {
    EXPECT_EQ(game->Widget("button_accept").tappable, isTicked);
    game->TapWidget("toggle_terms");
  }
  game->TapWidget("button_accept");
  EXPECT_EQ(AppState(), State::SIMULATING);
  EXPECT_EQ(Stored().GetInt("newUser", 0), 1);
  EXPECT_FALSE(game->Shows("toggle_terms"));
}

TEST_F(TutorialScreens, TheSlidesFollowTheButtonAndFinishOnce) {
  Play();
  WFConfig::Instance().Global.trackingTutorialStep = "slide";
  int finished = 0;
  Context().UITutorial->TryToShowTutorial([&] { ++finished; });
  for (const char* slide : {"slide_1", "slide_2", "slide_3"}) {
    game->Wait(0.5);
    EXPECT_TRUE(game->Shows(slide));
    // Checked ahead of the tap, so the callback may come only with the tap on the third slide. The
    // events count from 0: "slide_0" belongs to slide_1.
    EXPECT_EQ(finished, 0);
    game->TapWidget("button_next");
  }
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(Events("engine-analytics", "slide"), ElementsAre("slide_0 {}", "slide_1 {}", "slide_2 {}"));
}

TEST_F(TutorialScreens, OnlyTheCurrentMentorBoxShowsAndTheGreyTakesAnyTap) {
  Edit(kGlobal, "shortArrow: {}", R"(shortArrow:
    hello:
      gameScene: level0
      subSteps:
        - {mentorText: egg, mentorSize: BIG, mentorButtonText: milk, solveActionId: TUTORIAL_NEXT}
        - {mentorText: cake, mentorSize: SMALL, solveActionId: TUTORIAL_NEXT})");
  Play();
  game->Wait(1);
  // The first box has a button text, so it shows a button and no hint. The second has none: it
  // shows the hint, and a tap on its text is enough to go on.
  EXPECT_TRUE(game->Shows("mentor_big") && !game->Shows("mentor_continue_hint"));

  game->TapWidget("mentor_button");
  game->Wait(1);
  EXPECT_TRUE(game->Shows("mentor_small") && game->Shows("mentor_continue_hint"));
  EXPECT_FALSE(game->Shows("mentor_big") || game->Shows("mentor_button"));

  game->Tap(game->Widget("mentor_text").rect.Center());
  EXPECT_FALSE(game->Shows("mentor_text"));
}

TEST_F(TutorialScreens, TheArrowPointsAtTheTargetFromEachSideAndOnlyTheTargetTakesTaps) {
  Edit(kGlobal, "shortArrow: {}", R"(shortArrow:
    hello:
      gameScene: level0
      subSteps:
        - {arrowTutorialObjectId: 901, arrowOrientation: LEFT, solveActionId: TUTORIAL_NEXT}
        - {arrowTutorialObjectId: 901, arrowOrientation: TOP, solveActionId: TUTORIAL_NEXT}
        - {arrowTutorialObjectId: 901, arrowOrientation: RIGHT, solveActionId: TUTORIAL_NEXT}
        - {arrowTutorialObjectId: 901, arrowOrientation: BOTTOM, solveActionId: TUTORIAL_NEXT})");
  Play();
  (GoButton("target") | Size(200, 60) | Anchored(anchor::kBottomLeft, {100, 400}) | TellsTutorial("next") |
   With<TutorialObject>([](TutorialObject& target) {
     // This id ties the button to the four sub-steps above. The button is made after Play, since
     // its parent belongs to the running game.
     target.tutorialObjectId = 901;
   })).Instantiate(Context().UIPFX);

  const Transform& arrow = Context().Tutorial->tutorialArrow->GetTransform();
  // The button covers x 100 to 300 and y 400 to 460. LEFT means that the arrow heads left, so its
  // tip touches the middle of the right edge, (300, 430); TOP heads up from the lower edge at
  // (200, 400).
  for (const char* tipAndHeading : {"(300.0, 430.0) (-1.0, 0.0)", "(200.0, 400.0) (0.0, 1.0)",
                                    "(100.0, 430.0) (1.0, 0.0)", "(200.0, 460.0) (0.0, -1.0)"}) {
    game->Wait(1);
    // Unrotated, the arrow points along negative x, so turning that vector gives its heading.
    EXPECT_EQ(Format("{0} {1}", Vec2(arrow.Position()), Vec2(arrow.Rotation() * Vec3(-1, 0, 0))), tipAndHeading);
    for (const WidgetView& widget : ListWidgets()) EXPECT_EQ(widget.tappable, widget.name == "target") << widget.path;
    game->TapWidget("target");
  }
  EXPECT_FALSE(game->Shows("UITutorialArrow"));
}

TEST_F(TutorialScreens, TheVideoCoversTheGameAndCanBeClosedEarly) {
  Play();
  game->Wait(1);
  Context().RewardedAds->ShowRewardVideo("RewardedVideoPremium");
  game->Wait(1.5);
  EXPECT_EQ(game->TextOf("video_countdown"), "4");
  for (const WidgetView& widget : ListWidgets()) {
    EXPECT_EQ(widget.tappable, widget.name == "button_close_video") << widget.path;
  }
  game->TapWidget("button_close_video");
  EXPECT_FALSE(game->Shows("video_countdown"));
}

}  // namespace
}  // namespace pomvel::game

// Following the shipped tutorial's arrow leads to its end, whatever else the player does on the way.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/render/screen.h"
#include "game/ui/screens/ui_missing_currency.h"
#include "tests/game/play/hands.h"
#include "tests/game/play/sight.h"
#include "tools/driver/game_state.h"

namespace pomvel::game {
namespace {

using sight::TutorialTarget;

// Walks through the whole tutorial while a test disturbs it. Each test hands Walk its mischief,
// and Walk then checks that the tutorial still ended, that pancakes were made and that nothing was
// complained about in the log.
class TutorialWalk : public testing::Test {
 protected:
  // Counts rounds of the loop, those spent on mischief included.
  static constexpr int kMostTaps = 400;

  /// Does the mischief once for each thing that the mentor says.
  void Walk(const std::function<void()>& mischief) {
    std::set<std::string> said;
    Hands hands(*game);
    hands.Arrive();
    for (int taps = 0; !App::Instance()->IsTutorialFinished(); ++taps) {
      game->Wait(1.5, 0.1);
      const std::string words = game->TextOf("mentor_text");
      ASSERT_LT(taps, kMostTaps) << "stuck at: " << words;
      // Words seen for the first time bring the mischief, and the same words in a later round
      // bring the proper tap. So every new text is disturbed before it is obeyed.
      said.insert(words).second ? mischief() : hands.FollowTutorial();
    }

    game->Wait(60, 0.25);
    EXPECT_FALSE(ReadGameState().tutorial.step);
    EXPECT_GT(ReadGameState().produced["pancakes"], 0);
    EXPECT_EQ(sight::Complaints(*game), "");
  }

  void TapEverywhereButTheTarget() {
    for (float y = 30; y < Screen::Size().y; y += 110) {
      for (float x = 40; x < Screen::Size().x; x += 115) {
        // Read anew before each tap, because the tap before may have moved the arrow or ended the
        // tutorial. Without a target, the whole grid is tapped.
        const std::optional<Rect> target = TutorialTarget();
        if (!App::Instance()->IsTutorialFinished() && !(target && target->Contains({x, y}))) game->Tap({x, y});
      }
    }
  }

  // Optional so that a test can replace the game with one of another size; `emplace` destroys the
  // old one before it starts the new.
  std::optional<Harness> game{std::in_place};
};

TEST_F(TutorialWalk, TargetIsInFullViewAndClearOfTheMentorAtAnySize) {
  for (const auto& size : {glm::ivec2(360, 640), glm::ivec2(1920, 1080), glm::ivec2(540, 960)}) {
    game.emplace(GameOptions{.size = size});
    Walk([&] {
      const std::optional<Rect> target = TutorialTarget();
      if (!target) return;
      const WidgetView words = game->Widget("mentor_text");
      SCOPED_TRACE(*words.text);
      // Both corners inside the screen mean that the whole rectangle is.
      EXPECT_TRUE(Screen::Area().Contains(target->Min()) && Screen::Area().Contains(target->Max()));
      EXPECT_TRUE(words.rect.Intersection(*target).IsEmpty());
    });
  }
}

TEST_F(TutorialWalk, SurvivesARestartAtEveryStep) {
  Walk([&] {
    game->Restart(100);
    Hands(*game).Arrive();
    game->Tap(game->Widget("button_tech").rect.Center());  // Before the mentor has had time to appear.
  });
}

TEST_F(TutorialWalk, SurvivesStrayTapsDragsAndZoomingAtEveryStep) {
  Walk([&] {
    game->Drag({500, 400}, {100, 700});
    game->Wheel(TutorialTarget().value_or(Screen::Area()).Center(), -20);
    TapEverywhereButTheTarget();
  });
}

// A quick tap can reach the HUD through the overlay's hole while that is on its way to the next target.
TEST_F(TutorialWalk, LetsAScreenBeClosedThatHasOpenedOverTheTarget) {
  Walk([&] {
    if (!TutorialTarget()) return;
    // Opened directly, since no tap leads here reliably. The button then has to work although the
    // tutorial is pointing elsewhere.
    Global::Instance()->UIMissingCurrency->Open("cash", 0, 1);
    game->Wait(1, 0.1);
    game->TapWidget("button_later");
  });
}

TEST_F(TutorialWalk, AsksAgainForAPopupThatHasClosedOrShowsAnotherBuilding) {
  Walk([&] {
    Global::Instance()->UIPopupTransport->Hide();
    const Ref<UIPopup> farms = Global::Instance()->UIPopupProduction;
    // Index 3 is the fourth uncovered building, and `at` throws if there are fewer.
    if (sight::IsShowing(farms)) farms->Show(sight::Uncovered().at(3));
  });
}

TEST_F(TutorialWalk, SurvivesImpatienceAtEveryStep) {
  Walk([&] {
    // Read once, so all three taps land on the same spot even if the first moves the arrow on.
    const Vec2 point = TutorialTarget().value_or(Screen::Area()).Center();
    for (int taps = 0; taps < 3; ++taps) game->Tap(point);
  });
}

TEST_F(TutorialWalk, SurvivesHoldingEveryTargetDown) {
  Walk([&] {
    // Held for 4 s at one point, even if the target changes meanwhile.
    game->Press(TutorialTarget().value_or(Screen::Area()).Center());
    game->Wait(4, 0.1);
    game->Release();
  });
}

}  // namespace
}  // namespace pomvel::game

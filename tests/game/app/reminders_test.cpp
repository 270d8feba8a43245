#include "game/ui/screens/ui_feedback.h"
#include "services/system/notifications.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using Reminders = RunningGame;

TEST_F(Reminders, ArePendingOnlyWhileThePlayerIsAwayAndWantsThem) {
  Append(kGlobal, "notifications: [{timeout: 60, title: egg, text: milk}, {timeout: 3600, title: x, text: y}]");
  Play();
  const auto& pending = Notifications::Get().Pending();
  game->SetFocus(false);
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_NEAR(pending.begin()->first, game->Now() + 60, 1);
  EXPECT_EQ(pending.begin()->second.title + " " + pending.begin()->second.text, "Eggs Milk");
  game->SetFocus(true);
  EXPECT_TRUE(pending.empty());

  Stored().SetInt("setting_notifications", 0);
  game->SetFocus(false);
  EXPECT_TRUE(pending.empty());
}

class RatingPrompt : public RunningGame {
 protected:
  bool IsAskedInARunOf(double seconds) {
    Play();
    Pass(seconds);
    return IsShowing(Context().UIFeedback);
  }
};

TEST_F(RatingPrompt, ComesOnceForEachConditionInARunOfItsOwn) {
  EXPECT_FALSE(IsAskedInARunOf(1)) << "without conditions";
  Append(kGlobal, "feedbackDialogDelay: 3\nfeedbackConditions: [{}, {egg: 50}]");
  EXPECT_FALSE(IsAskedInARunOf(2));
  EXPECT_TRUE(IsAskedInARunOf(4));
  EXPECT_FALSE(IsAskedInARunOf(20));
  EXPECT_TRUE(IsAskedInARunOf(45));
  EXPECT_FALSE(IsAskedInARunOf(15));
}

TEST_F(RatingPrompt, TakesAnAbsentConditionForNoPromptRatherThanAnEmptyOne) {
  Append(kGlobal, "feedbackConditions: [null, {}]");
  EXPECT_FALSE(IsAskedInARunOf(1));
}

TEST_F(RatingPrompt, NeverComesToAPlayerWhoHasRated) {
  Append(kGlobal, "feedbackConditions: [{}]");
  Open();
  Stored().SetString("feedbackVersion", "0.9");
  EXPECT_FALSE(IsAskedInARunOf(1));
}

}  // namespace
}  // namespace pomvel::game

/*
 * Checks two things that hang on how a player comes and goes: reminders, which become pending when
 * the game loses focus and are withdrawn when it returns, and the rating prompt, which is tied to
 * runs of the game. Config is appended before Play, since Play starts the run that reads it.
 */
#include "game/ui/screens/ui_feedback.h"
#include "game/ui/screens/ui_settings.h"
#include "services/system/notifications.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using Reminders = RunningGame;

TEST_F(Reminders, ArePendingOnlyWhileThePlayerIsAwayAndHasSwitchedThemOn) {
  Append(kGlobal, "notifications: [{timeout: 60, title: egg, text: milk}, {timeout: 3600, title: x, text: y}]");
  Play();
  const auto& pending = Notifications::Get().Pending();
  ASSERT_FALSE(Context().UISettings->GetSettingByName("notifications").StateBool()) << "as the screen shows at first";
  game->SetFocus(false);
  EXPECT_TRUE(pending.empty()) << "a new player has not asked for them";
  game->SetFocus(true);

  Context().UISettings->Toggle("notifications");
  game->SetFocus(false);
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_NEAR(pending.begin()->first, game->Now() + 60, 1);
  EXPECT_EQ(pending.begin()->second.title + " " + pending.begin()->second.text, "Eggs Milk");
  game->SetFocus(true);
  EXPECT_TRUE(pending.empty());

  Play();
  const auto& pendingAfterRestart = Notifications::Get().Pending();
  game->SetFocus(false);
  EXPECT_EQ(pendingAfterRestart.size(), 2u) << "the switch is kept";
  game->SetFocus(true);
  Context().UISettings->Toggle("notifications");
  game->SetFocus(false);
  EXPECT_TRUE(pendingAfterRestart.empty());
}

class RatingPrompt : public RunningGame {
 protected:
  bool IsAskedInARunOf(double seconds) {
    Play();
    Pass(seconds);
    return IsShowing(Context().UIFeedback);
  }
};

// The empty condition comes first and waits only for the 3 second delay, so 2 seconds show nothing
// and 4 do. After that the prompt waits for 50 eggs: the run of 20 seconds brings none, the one of
// 45 does. Then no condition is left.
TEST_F(RatingPrompt, ComesOnceForEachConditionInARunOfItsOwn) {
  EXPECT_FALSE(IsAskedInARunOf(1)) << "without conditions";
  Append(kGlobal, "feedbackDialogDelay: 3\nfeedbackConditions: [{}, {egg: 50}]");
  EXPECT_FALSE(IsAskedInARunOf(2));
  EXPECT_TRUE(IsAskedInARunOf(4));
  EXPECT_FALSE(IsAskedInARunOf(20));
  EXPECT_TRUE(IsAskedInARunOf(45));
  EXPECT_FALSE(IsAskedInARunOf(15));
}

// An entry of null gives no prompt, and the empty condition behind it does not step in during the
// same run.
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

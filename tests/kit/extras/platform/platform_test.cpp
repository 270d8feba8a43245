#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "kit/extras/platform/qn_command_line_helper.h"
#include "kit/extras/platform/qn_input.h"
#include "kit/extras/platform/qn_platform.h"
#include "kit/extras/platform/qn_social_wrapper.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_services.h"

namespace pomvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(QNInput, WaitsForAKeyAndForItsRelease) {
  Engine engine;
  // Advance returns true while the routine still waits. With no key down, there is nothing to wait
  // for.
  EXPECT_FALSE(QNInput::WaitForNoInputRoutine().Advance());
  Input::Post(KeyEvent{KeyCode::Down, true});
  engine.RunFrame(0.1);
  EXPECT_EQ(QNInput::GetMovementRaw(), Vec3(0, 0, -1));

  Routine press = QNInput::WaitForInputRoutine(), release = QNInput::WaitForNoInputRoutine();
  // The key is already down, yet the routine waits once before it finishes.
  EXPECT_TRUE(press.Advance());
  EXPECT_FALSE(press.Advance());
  EXPECT_TRUE(release.Advance());
  Input::Post(KeyEvent{KeyCode::Down, false});
  engine.RunFrame(0.1);
  EXPECT_FALSE(release.Advance());
}

TEST(QNPlatform, AssumesADensityWhenNoneIsKnown) {
  const Engine engine;
  // 144 / 2 means that 72 dots per inch are assumed until a density is set.
  EXPECT_EQ(QNPlatform::ScreenDistanceToInch(144), 2);
  Screen::SetDpi(288);
  EXPECT_EQ(QNPlatform::ScreenDistanceToInch(144), 0.5f);
}

TEST(QNCommandLineHelper, GivesTheArgumentAfterTheFirstMatch) {
  const std::vector<std::string> args{"-level", "3", "-level", "4", "-last"};
  EXPECT_EQ(QNCommandLineHelper::GetParameterValue(args, "-level", "none"), "3");
  // The match is the last argument and has no value after it, so the fallback is returned.
  EXPECT_EQ(QNCommandLineHelper::GetParameterValue(args, "-last", "none"), "none");
  EXPECT_EQ(QNCommandLineHelper::GetParameterValue({}, "-level", "none"), "none");
  EXPECT_TRUE(QNCommandLineHelper::HasParameter(args, "-last"));
  // Arguments must match as a whole; a common beginning is not enough.
  EXPECT_FALSE(QNCommandLineHelper::HasParameter(args, "-l"));
}

TEST(QNSocialWrapper, ReportsOnlyOnceSignedIn) {
  TestServices services;
  const Engine engine;
  LogCapture log;
  QNSocialWrapper::CommitLeaderboard("sweets", 1);
  QNSocialWrapper::ShowAchievementsUI();
  QNSocialWrapper::onLogin().Connect([] {
    // The score is above the 32-bit range and has to arrive without being cut.
    QNSocialWrapper::CommitLeaderboard("sweets", 5'000'000'000);
    QNSocialWrapper::CommitAchievement("baker", 50);
  });
  QNSocialWrapper::Init();
  services.Advance();
  services.Advance();
  EXPECT_THAT(log.infos, ElementsAre("SocialWrapper::commitHighscore: User not authenticated!",
                                     "SocialWrapper::showAchievementsUI: User not authenticated!",
                                     "SocialWrapper::processAuthentication: False True EventSozial",
                                     "SocialWrapper::commitHighscore: Reported score successfully!",
                                     "SocialWrapper::commitAchievments: Reported achievement successfully!"));
  // The two calls made before the login left only log lines; no event of theirs reached the
  // services.
  EXPECT_THAT(services.Events(), ElementsAre(HasSubstr("authenticate"), HasSubstr("5000000000"), HasSubstr("baker")));
}

}  // namespace
}  // namespace pomvel

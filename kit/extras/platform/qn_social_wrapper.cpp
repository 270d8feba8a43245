/*
 * Passes sign-in, score and achievement requests to `GameServices` and logs what came of them.
 * `Init` starts the sign-in, and its callback stores the flag before it emits the signal, so
 * handlers read the new value. The other operations ask `GameServices` afresh through
 * `IsSignedInFor`, and give up after a log line when nobody is signed in.
 */
#include "kit/extras/platform/qn_social_wrapper.h"

#include "engine/base/format.h"
#include "engine/base/per_game.h"
#include "services/analytics/game_services.h"
#include "services/system/application.h"

namespace pomvel::QNSocialWrapper {
namespace {

constexpr std::string_view kLeaderboard = "commitHighscore";
constexpr std::string_view kAchievement = "commitAchievments";

PerGame<Signal<>> loginSignal;
PerGame<bool> loginFlag;

void Say(std::string_view operation, std::string_view text) {
  Log::Info(Format("SocialWrapper::{0}: {1}", operation, text));
}

bool IsSignedInFor(std::string_view operation) {
  const bool isSignedIn = GameServices::Get().IsAuthenticated();
  if (!isSignedIn) Say(operation, "User not authenticated!");
  return isSignedIn;
}

}  // namespace

void Init() {
  GameServices::Get().Authenticate([](bool success) {
    // Stays false after a successful sign-in on any platform but iOS, which is why the log line
    // below shows `success` as well.
    isAuthenticate() = success && Application::RuntimePlatform() == Platform::kIos;
    Say("processAuthentication",
        Format("{0} {1} {2}", isAuthenticate(), success, onLogin().HasListeners() ? "EventSozial" : ""));
    onLogin().Emit();
  });
}

Signal<>& onLogin() { return *loginSignal; }

bool& isAuthenticate() { return *loginFlag; }

void CommitLeaderboard(const std::string& board, std::int64_t score) {
  if (!IsSignedInFor(kLeaderboard)) return;
  GameServices::Get().ReportScore(board, score, [](bool success) {
    Say(kLeaderboard, success ? "Reported score successfully!" : "Failed to report score!");
  });
}

void CommitAchievement(const std::string& id, float status) {
  if (!IsSignedInFor(kAchievement)) return;
  // Catches what the call itself throws; a failure that the service reports arrives in the
  // callback as a false `success`.
  try {
    GameServices::Get().ReportProgress(id, status, [](bool success) {
      Say(kAchievement, success ? "Reported achievement successfully!" : "Failed to report achievement!");
    });
  } catch (const std::exception& failure) {
    Say(kAchievement, failure.what());
  }
}

void ShowLeaderboardUI() {
  if (IsSignedInFor("showLeaderboardUI")) GameServices::Get().ShowLeaderboard();
}

void ShowAchievementsUI() {
  if (IsSignedInFor("showAchievementsUI")) GameServices::Get().ShowAchievements();
}

}  // namespace pomvel::QNSocialWrapper

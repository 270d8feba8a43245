#pragma once

#include <cstdint>
#include <string>

#include "engine/base/signal.h"

/// Sign-in, leaderboards and achievements, with what became of each request in the log. All but `Init` need the player
/// to be signed in.
namespace pomvel::QNSocialWrapper {

using EventSozial = Signal<>::Handler;

/// Asks to sign the player in.
void Init();
/// Raised after each answer to `Init`, good or bad.
Signal<>& onLogin();
/// Whether the last answer was good and this is an iPhone. The operations below do not go by it.
bool& isAuthenticate();

void CommitLeaderboard(const std::string& board, std::int64_t score);
void CommitAchievement(const std::string& id, float status);
void ShowLeaderboardUI();
void ShowAchievementsUI();

}  // namespace pomvel::QNSocialWrapper

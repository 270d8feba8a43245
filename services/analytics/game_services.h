#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/analytics/journal.h"
#include "services/service.h"

namespace pomvel {

/// Sign-in, leaderboards and achievements. Answers come at the next poll; a report succeeds once the player is signed
/// in.
class GameServices : public Service<GameServices> {
 public:
  using Answer = std::function<void(bool success)>;

  void Authenticate(Answer answer);
  bool IsAuthenticated() const { return isAuthenticated_; }

  void ReportScore(const std::string& leaderboard, std::int64_t score, Answer answer) const;
  void ReportProgress(const std::string& achievement, double progress, Answer answer) const;

  void ShowLeaderboard() const;
  void ShowAchievements() const;

 private:
  void Report(std::string_view name, const EventParams& params, Answer answer) const;

  bool isAuthenticated_ = false;
};

}  // namespace pomvel

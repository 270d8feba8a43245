/*
 * Journals sign-in, scores and achievements, and answers requests through `Answers` instead of
 * within the call. Both kinds of report share `Report`, which writes only once signed in but
 * answers either way.
 */
#include "services/analytics/game_services.h"

#include "services/system/answers.h"

namespace pomvel {
namespace {

constexpr std::string_view kService = "game-services";

}  // namespace

void GameServices::Authenticate(Answer answer) {
  Journal::Get().Write(kService, "authenticate");
  Answers::Get().Post([this, answer = std::move(answer)] {
    // Set before the answer, so a report made from inside it already succeeds.
    isAuthenticated_ = true;
    answer(true);
  });
}

void GameServices::ReportScore(const std::string& leaderboard, std::int64_t score, Answer answer) const {
  Report("report_score", {{"leaderboard", leaderboard}, {"score", score}}, std::move(answer));
}

void GameServices::ReportProgress(const std::string& achievement, double progress, Answer answer) const {
  Report("report_progress", {{"achievement", achievement}, {"progress", progress}}, std::move(answer));
}

void GameServices::ShowLeaderboard() const { Journal::Get().Write(kService, "show_leaderboard"); }

void GameServices::ShowAchievements() const { Journal::Get().Write(kService, "show_achievements"); }

void GameServices::Report(std::string_view name, const EventParams& params, Answer answer) const {
  if (isAuthenticated_) Journal::Get().Write(kService, name, params);
  // Success is copied now, so it tells whether this report was written: one made before the
  // sign-in is answered gets false, even if that answer arrives first.
  Answers::Get().Post([answer = std::move(answer), success = isAuthenticated_] { answer(success); });
}

}  // namespace pomvel

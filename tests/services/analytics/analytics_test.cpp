/*
 * Checks what the analytics services write to the shared journal, and when they answer their
 * callers. Events land as lines of JSON in one file, told apart by the service's name. Callbacks
 * are held back until the clock is advanced, so no caller is answered from within its own call.
 */
#include <gmock/gmock.h>

#include "services/analytics/attribution.h"
#include "services/analytics/engine_analytics.h"
#include "services/analytics/funnel_analytics.h"
#include "services/analytics/game_analytics.h"
#include "services/analytics/game_services.h"
#include "services/analytics/social_events.h"
#include "tests/support/test_services.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

TEST(Journal, AnEventIsOneLineWithItsParametersInOrder) {
  const TestServices services;
  // The line break in the name has to be escaped, since a raw one would split the event over two
  // lines. Numbers, texts and booleans keep their JSON types.
  EngineAnalytics::CustomEvent("up\ngrade", {{"level", 3}, {"id", "mill"}, {"cost", 0.5}, {"free", false}});
  EXPECT_EQ(*ReadFile(services.data.Path() / "events.jsonl"),
            R"({"time":1700000000,"service":"engine-analytics","name":"up\ngrade",)"
            R"("params":{"level":3,"id":"mill","cost":0.5,"free":false}})"
            "\n");
}

TEST(Journal, EachServiceWritesUnderItsOwnName) {
  const TestServices services;
  GameAnalytics::ProgressionEvent(GameAnalytics::Progression::kComplete, "a", "b");
  // The amount must appear as 0.1; widened to double and written in full it would read
  // 0.10000000149.
  GameAnalytics::ResourceEvent(GameAnalytics::Flow::kSink, "gem", 0.1f, "t", "i");
  FunnelAnalytics::LogEvent("opened");
  Attribution::SendEvent(Attribution::kAdView, {{Attribution::kRevenue, "r"}});
  SocialEvents::Get().LogEvent(SocialEvents::kLevelAchieved, 1);
  EXPECT_THAT(
      services.Events(),
      ElementsAre(
          R"("service":"game-analytics","name":"progression","params":{"status":"complete","first":"a","second":"b"})",
          R"("service":"game-analytics","name":"resource",)"
          R"("params":{"flow":"sink","currency":"gem","amount":0.1,"itemType":"t","itemId":"i"})",
          R"("service":"funnel-analytics","name":"opened","params":{})",
          R"("service":"attribution","name":"ad_view","params":{"revenue":"r"})",
          R"("service":"social","name":"level_achieved","params":{"value":1})"));
}

TEST(Answers, ArriveInOrderAtTheNextPollWhateverTheOthersThrow) {
  TestServices services;
  std::vector<bool> answers;
  const auto note = [&](bool answer) { answers.push_back(answer); };
  // An exception from this callback must not keep the later ones from running.
  FunnelAnalytics::CheckDependencies([](FunnelAnalytics::DependencyStatus) { throw Error(); });
  SocialEvents::Get().Initialize([&] { note(SocialEvents::Get().IsInitialized()); });
  // This score is sent before signing in and is answered with false. The one sent from inside the
  // sign-in callback joins the queue too late for the same poll, so its true arrives at the next
  // advance.
  GameServices::Get().ReportScore("early", 1, note);
  GameServices::Get().Authenticate([&](bool) { GameServices::Get().ReportScore("late", 2, note); });
  EXPECT_THAT(answers, testing::IsEmpty());

  services.Advance();
  EXPECT_THAT(answers, ElementsAre(true, false));
  services.Advance();
  EXPECT_THAT(answers, ElementsAre(true, false, true));
}

}  // namespace
}  // namespace pomvel

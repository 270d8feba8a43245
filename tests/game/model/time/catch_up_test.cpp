/*
 * Checks how the game clock advances on a small level just begun, and how a fast-forward makes up
 * for lost time in production, income, boosters and callbacks. A test sets the clock or the
 * level's configuration first, then runs the catch-up, then reads the clock, the purse or the
 * production totals. A run started after SlowDownTheMachine() spans frames, so its callback comes
 * only once PlayFor() or a loss of focus has carried it to its end.
 */
#include <cmath>

#include "game/model/economy/income.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/boosters.h"
#include "game/ui/framework/ui_loading_screen.h"
#include "tests/game/model/small_level.h"

namespace pomvel::game {
namespace {

using CatchingUp = SmallLevel;

TEST_F(CatchingUp, TheClockRunsAtItsSpeedAndOnlyInPlay) {
  Clock().CurrentTime = 0;
  PlayFor(2);
  Clock().CurrentTime = 0;
  Clock().Speed = 3;
  PlayFor(10);
  // Ten seconds at speed 3 make 30. A frame of 0.125 moves the clock by 0.375, so the tolerance
  // forgives one frame.
  EXPECT_NEAR(Clock().CurrentTime, 30, 0.5);

  const double time = Clock().CurrentTime;
  game->SetFocus(false);
  PlayFor(1);
  EXPECT_EQ(Clock().CurrentTime, time);
}

TEST_F(CatchingUp, TenMinutesOrMoreRestartTheClock) {
  for (const auto& [duration, end] : {std::pair(599.f, 1599), std::pair(600.f, 600), std::pair(5000.f, 5000)}) {
    Clock().CurrentTime = 1000;
    FastForward(duration);
    EXPECT_NEAR(Clock().CurrentTime, end - 5, 5) << duration;  // The last event is at most a batch before the end.
  }
}

TEST_F(CatchingUp, TheClosedFormIsCutWhereABoosterRunsOut) {
  Clock().CurrentTime = 0;
  Context().Boosters->GetOrCreateBooster("coins").activeUntil = 100;
  Level().maxSlowResimulateSeconds = 0;
  FastForward(1000);
  // The purse begins at 100; of the thousand seconds, 101 pay two coins each and 899 pay one.
  EXPECT_NEAR(Coins(), 100 + 2 * 101 + 899, 1e-6);
}

TEST_F(CatchingUp, EndsWhateverTheNumbers) {
  // Each row spoils the clock, the length of the run or the batch time. 1e300 + 60 is still 1e300
  // in a double, so a loop that waits for the sum to grow would not end.
  const std::tuple<double, float, const char*> cases[] = {
      {0, NAN, "10"},   {0, INFINITY, "10"}, {0, -5, "10"},  {1e300, 60, "10"}, {NAN, 60, "10"},
      {0, 3e38f, "10"}, {0, 60, "0/0"},      {0, 60, "1/0"}, {0, 60, "-1"},
  };
  for (const auto& [time, duration, batchTime] : cases) {
    Clock().CurrentTime = time;
    Level().nodes.at("farm").produceTime = {"", batchTime, 0};
    FastForward(duration);
    EXPECT_FALSE(Context().IsUpdateSimulationPaused) << time << " + " << duration;
  }
}

TEST_F(CatchingUp, ABuildingThatFailsDoesNotStopTheOthers) {
  Unlocked("dairy").EraLevel = 9;
  FastForward(7200);
  EXPECT_NEAR(Produced().Get("egg"), 7200, 100);
  // Taking these lines out of the log also keeps the fixture's destructor from failing the test
  // over them.
  EXPECT_THAT(TakeLogged("exception"), testing::SizeIs(2));  // Once stepped, once calculated.
}

TEST_F(CatchingUp, RunsThatSpanFramesTakeTurns) {
  SlowDownTheMachine();
  std::string finished;
  Clock().DoFastForwardFor(3600, [&] { finished += 'a'; });
  Clock().DoFastForwardFor(3600, [&] { finished += 'b'; });
  EXPECT_TRUE(Context().UILoadingScreen->Visible());
  EXPECT_EQ(finished, "");

  PlayFor(3);
  EXPECT_EQ(finished, "ab");
  EXPECT_NEAR(Produced().Get("egg"), 7200, 100);
  EXPECT_FALSE(Context().UILoadingScreen->Visible());
}

TEST_F(CatchingUp, LosingFocusFinishesARunAndStoppingItLeavesNothingPaused) {
  SlowDownTheMachine();
  int finished = 0;
  Clock().DoFastForwardFor(3600, [&] { ++finished; });
  Clock().StopAllRoutines();
  EXPECT_FALSE(Context().IsUpdateSimulationPaused);

  Produced().Clear();
  Clock().DoFastForwardFor(3600, [&] { ++finished; });
  game->SetFocus(false);
  // Only the second run calls back; the stopped one is dropped without a call.
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(Produced().Get("egg"), 3600, 50);
}

TEST_F(CatchingUp, TheCheatsMeetALevelsRequirementsAndMoveTheYear) {
  WFConfig::Instance().Global.levels.at("level0").unlockRequirements = {{"cake", 500}};
  Produced().Set("cake", 7);
  Clock().DoLevelUnlockCheat("level0");
  Clock().DoCashCheat(5);
  Clock().DoEraPointsCheat();
  // The cake is raised to 500, not by 500, which would give 507.
  EXPECT_EQ(std::tuple(Produced().Get("cake"), Coins(), Context().Achievements->CurrentYear),
            std::tuple(500, 105, 1844));
}

TEST_F(CatchingUp, IncomeComesOneInstalmentPerCall) {
  Income& income = *Scene::Current().Find<Income>();
  Level().baseIncomePerHour.reset();
  EXPECT_EQ(income.Simulate(100, false), std::nullopt);

  Level().baseIncomePerHour = Formulas{{"skillpoint", {"", "", 3600}}};
  income.ResetSimulationTimeTo(0, 0);
  EXPECT_EQ(income.Simulate(5, false), 5);
  // An instalment due exactly at 5 is not yet paid at 5, so this second call pays it and names 10
  // as the next.
  EXPECT_EQ(income.Simulate(100, false), 10);
  EXPECT_DOUBLE_EQ(Purse().Get("skillpoint"), 5.000000121071935);
  for (int call = 0; call < 30; ++call) income.Simulate(100, false);
  EXPECT_EQ(income.Serialize(), R"({"LastIncomeTime":95,"IncomeTimeout":5})");

  income.ResetSimulationTimeTo(98, 0);  // Three seconds of the next instalment have passed, and still count.
  // With three of its five seconds gone, the instalment falls due at 2, and the one after it at 7.
  EXPECT_EQ(income.Simulate(2.01, false), 7);
}

TEST_F(CatchingUp, IncomeIsPaidForAllOfARunAndNothingIsLeftOwing) {
  Level().baseIncomePerHour = Formulas{{"skillpoint", {"", "", 3600}}};
  // Stepped, then calculated; calculated alone, in two pieces either side of a booster's end.
  const std::tuple<double, float, bool> cases[] = {{3600, 5000, false}, {0, 1000, true}};
  for (const auto& [slowSeconds, duration, isBoosted] : cases) {
    Level().maxSlowResimulateSeconds = slowSeconds;
    if (isBoosted) Context().Boosters->GetOrCreateBooster("coins").activeUntil = Clock().CurrentTime + 100;
    const double before = Purse().Get("skillpoint");
    FastForward(duration);
    EXPECT_NEAR(Purse().Get("skillpoint") - before, duration, 5) << duration;  // An instalment may be under way.
    PlayFor(60);
    // A debt left by the run would be paid out during this minute and push the sum too high.
    EXPECT_NEAR(Purse().Get("skillpoint") - before, duration + 60, 5) << duration;
  }
}

}  // namespace
}  // namespace pomvel::game

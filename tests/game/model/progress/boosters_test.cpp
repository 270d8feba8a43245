/*
 * Checks how boosters are extended, activated, given free charges, saved and moved along with the
 * clock. The first fixture adds boosters of its own to the level and mostly passes times straight
 * to the methods, so its figures are exact. The second runs the whole game through absences and
 * skips, and compares remaining times with a tolerance. Both change the level's text before Play,
 * which is when it is read.
 */
#include "game/model/progress/boosters.h"

#include "game/model/config/variables.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;

class BoosterRules : public RunningGame {
 protected:
  BoosterRules() {
    Append(kLevel0,
           R"(  free: {limitType: CHARGES, variable: a, duration: 30, freeChargeEachSeconds: 100, maxChargesFromIdle: 2}
  paid: {limitType: COST, variable: b, duration: 10, cost: {coin: 60}}
  gift: {limitType: DURATION, variable: c, initialDuration: 5, initialCharges: 2})");
    Play();
    boosters = Context().Boosters;
  }

  // The entry is made on first request with the level's initial values, so gift is already active
  // until 5. An id that the level lacks throws.
  Boosters::BoosterData& Booster(std::string_view id) { return boosters->GetOrCreateBooster(id); }
  static double Register(std::string_view name) {
    return Context().Variables->Vars.Get(NamedRegisters::RegisterName(name));
  }

  Ref<Boosters> boosters;
};

TEST_F(BoosterRules, ADurationGrowsUpToItsCap) {
  // An extension adds 1800 s to the current end, but the end may lie no more than 7200 s ahead.
  // The last step would reach 9100 and is cut to 200 + 7200 = 7400, which also moves activatedAt
  // to 200.
  const std::tuple<double, double, double> steps[] = {
      {100, 100, 1900}, {200, 100, 3700}, {200, 100, 5500}, {200, 100, 7300}, {200, 200, 7400}};
  for (const auto& [time, activatedAt, activeUntil] : steps) {
    boosters->ExtendBooster(time, "coins");
    EXPECT_EQ(Booster("coins").activatedAt, activatedAt);
    EXPECT_EQ(Booster("coins").activeUntil, activeUntil);
  }
  // An extension must gain at least 5 s. With the end at 7400, the cap reaches 7405 when the clock
  // stands at 205. CanExtend takes no time, so the clock itself is set.
  for (const double time : {204.9, 205.0}) {
    Context().GameTime->CurrentTime = time;
    EXPECT_EQ(boosters->CanExtend("coins", Booster("coins")), time == 205);
  }
  EXPECT_EQ(Events("engine-analytics", "booster").back(), "booster_extend {id:coins}");
}

TEST_F(BoosterRules, ARegisterIsOnUpToAndIncludingTheLastInstant) {
  EXPECT_EQ(Booster("gift").activeUntil, 5);
  boosters->ExtendBooster(0, "coins");
  EXPECT_THAT(boosters->TimeUntilBoostersExpire(1), ElementsAre(4, 1799));
  // Simulate returns the nearest end, here that of gift. At 1800 exactly coins still counts as
  // active, and just after it nothing is left to wait for and the register falls back to its
  // neutral 1.
  EXPECT_EQ(boosters->Simulate(1, true), 5);
  EXPECT_EQ(boosters->Simulate(1800, true), 1800);
  EXPECT_EQ(Register("coinBoost"), 2);
  EXPECT_EQ(boosters->Simulate(1800.1, true), std::nullopt);
  EXPECT_EQ(Register("coinBoost"), 1);
}

TEST_F(BoosterRules, ActivationTakesAChargeOrTheCostAndWithoutThemDoesNothing) {
  boosters->ExtendBooster(0, "speed");
  // The second round finds no charge left and 40 coins against a cost of 60, so ends, coins and
  // events stay as the first round left them.
  for (int attempt = 0; attempt < 2; ++attempt) {
    boosters->ActivateBooster(50, "speed");
    boosters->ActivateBooster(50, "paid");
  }
  EXPECT_EQ(Booster("speed").charges, 0);
  EXPECT_EQ(Booster("speed").activeUntil, 110);
  EXPECT_EQ(Booster("paid").activeUntil, 60);
  EXPECT_EQ(Stock("coin"), 40);
  EXPECT_THAT(Events("engine-analytics", "booster_activate"),
              ElementsAre("booster_activate {id:speed}", "booster_activate {id:paid}"));
}

TEST_F(BoosterRules, VideoChargesAreLimitedByTheDay) {
  for (int day = 0; day < 2; ++day) {
    int videos = 0;
    // The bound of 10 ends the loop even if the daily limit did not hold.
    for (; videos < 10 && boosters->CanExtend("speed", Booster("speed")); ++videos) boosters->ExtendBooster(0, "speed");
    EXPECT_EQ(videos, 3);
    game->Skip(86400);
  }
  // Unused charges carry over to the next day: 3 + 3.
  EXPECT_EQ(Booster("speed").charges, 6);
}

TEST_F(BoosterRules, FreeChargesComeOneAtATimeUpToTheirCap) {
  const auto chargesAt = [&](double time) {
    boosters->Simulate(time, true);
    return Booster("free").charges;
  };
  // The first free charge does not wait for an interval; the next is due 100 s after it.
  EXPECT_EQ(chargesAt(10), 1);
  EXPECT_EQ(chargesAt(109), 1);
  EXPECT_EQ(chargesAt(110), 2);
  EXPECT_EQ(chargesAt(1000), 2);
  // Time spent at the cap is not saved up. The interval runs from 1000, so at 1099 the used charge
  // has not been replaced.
  boosters->ActivateBooster(1000, "free");
  EXPECT_EQ(chargesAt(1099), 1);

  IBoosters::ById<double> until, nextFree, since;
  IBoosters::ById<bool> canActivate, canExtend;
  IBoosters::ById<int> charges;
  boosters->ReadBoosters(until, canActivate, canExtend, nextFree, charges, since);
  EXPECT_EQ(std::tuple(since["free"], until["free"], nextFree["free"], charges["free"]),
            std::tuple(1000, 1030, 1100, 1));
  EXPECT_TRUE(canActivate["free"] && canExtend["paid"]);
  // Its limit is a duration, and the 2 initial charges do not make it one to activate.
  EXPECT_FALSE(canActivate["gift"]);
}

TEST_F(BoosterRules, RemainingTimesSurviveAMoveOfTheClockAndAFastForward) {
  Booster("coins").activeUntil = 5030;
  Booster("gift").activeUntil = 4000;
  boosters->IncTimewarpBoosterUsed(5000, 70);
  // Moves the clock from 5000 back to 0 and the ends with it. Coins keeps its 30 s and grows to
  // 3630, while gift had already run out, so it ends at 0 and is not extended. The timewarp, used
  // at 5000 for 70 s, is ready at 70.
  boosters->ResetSimulationTimeTo(5000, 0);
  for (const char* id : {"coins", "gift"}) boosters->ExtendBoosterIfActive(id, 0, 3600);
  EXPECT_EQ(Booster("coins").activeUntil, 3630);
  EXPECT_EQ(Booster("gift").activeUntil, 0);

  boosters->UnlockTimewarpBooster("shop");
  EXPECT_FALSE(boosters->CanUseTimewarpBooster(70));
  // The bakery opens the timewarp; the shop, tried first, does not.
  boosters->UnlockTimewarpBooster("bakery");
  EXPECT_TRUE(boosters->CanUseTimewarpBooster(70));
  EXPECT_FALSE(boosters->CanUseTimewarpBooster(69));
}

TEST_F(BoosterRules, ASaveFromBeforeTheMarkOfNoFreeChargeKeepsItsMeaning) {
  // Such a save counted a time of 0 or less as no free charge yet; with the mark, any time is one. The clock then
  // moves back by 60 s, and a free charge is due 100 s after the last.
  const std::tuple<const char*, int> cases[] = {
      {R"({"lastFreeTime":0})", 1},
      {R"({"lastFreeTime":-50})", 1},
      {R"({"lastFreeTime":50})", 0},
      {R"({"lastFreeTime":-20,"hasLastFreeTime":true})", 0},
      {R"({"lastFreeTime":-20,"hasLastFreeTime":null})", 1},
  };
  for (const auto& [record, charges] : cases) {
    boosters->Deserialize(Format(R"({{"boosterMapKeys":["free"],"boosterMapValues":[{0}]}})", record));
    boosters->FinishDeserialization();
    // A last charge at 50 moves to -10, so the next is due at 90 and not yet at 10. One at -20
    // with the mark moves to -80 and is due at 20. A null mark counts as none, so that record gets
    // its first charge at once.
    boosters->ResetSimulationTimeTo(60, 0);
    boosters->Simulate(10, true);
    EXPECT_EQ(Booster("free").charges, charges) << record;
  }
}

TEST_F(BoosterRules, ASavedBoosterThatTheLevelLacksIsDropped) {
  boosters->Deserialize(R"({"boosterMapKeys":["gone","speed"],"boosterMapValues":[{"activeUntil":9},{"charges":4}]})");
  boosters->FinishDeserialization();
  // The 5 s are gift's, which the save does not mention and which starts from the level's values.
  // The dropped booster would have shown as 9.
  EXPECT_THAT(boosters->TimeUntilBoostersExpire(0), ElementsAre(5));
  EXPECT_EQ(Booster("speed").charges, 4);
  EXPECT_THROW(Booster("gone"), KeyNotFoundError);
}

/// The speed booster as the first level has it: a free charge every two hours, and two at most.
class FreeBoosts : public RunningGame {
 protected:
  static constexpr double kInterval = 7200;

  FreeBoosts() { Edit(kLevel0, "duration: 60,", "duration: 60, freeChargeEachSeconds: 7200, maxChargesFromIdle: 2,"); }

  // Drops the game of the case before, so that each case starts afresh with its first free charge.
  void Begin() {
    game.reset();
    Play();
    App::Instance()->SetTutorialFinished(true);
    game->Wait(1, 0.25);
  }
  /// The game seconds that the small level plays out of an absence.
  static double PlayedOut(double secondsAway) {
    // The first hour counts in full, the time from there to four hours by half, and the rest not
    // at all: 10800 s give 3600 + 7200 / 2 = 7200.
    return std::min(secondsAway, 3600.0) + std::max(0.0, std::min(secondsAway, 14400.0) - 3600) / 2;
  }
  // The offer needs a moment to appear and another to close, hence a wait on either side.
  void CollectTheOffer() {
    game->Wait(1, 0.25);
    if (IsShowing(Context().UIIdleCash)) Context().UIIdleCash->Hide(true);
    game->Wait(1, 0.25);
  }

  static Boosters& All() { return *Context().Boosters; }
  static const Boosters::BoosterData& Speed() { return All().GetOrCreateBooster("speed"); }
  static double UntilFree() { return All().CalcNextFreeTime("speed", Speed()) - Now(); }
};

TEST_F(FreeBoosts, ComeBackOnlyOnceTheirIntervalHasPassedWhateverTheClockDoes) {
  const std::tuple<double, bool> cases[] = {{590, true},  {700, true},  {3600, true},  {10800, true},
                                            {590, false}, {700, false}, {3600, false}, {10800, false}};
  for (const auto& [seconds, isAbsence] : cases) {
    SCOPED_TRACE(testing::Message() << seconds << (isAbsence ? " s away" : " s skipped"));
    Begin();
    ASSERT_EQ(Speed().charges, 1);
    All().ActivateBooster(Now(), "speed");
    All().IncTimewarpBoosterUsed(Now(), kInterval);
    game->Wait(310, 0.25);
    const double untilFree = UntilFree();
    const double untilWarp = All().GetNextTimewarpBooster(Now());
    // The charge came as the game began, so the second in Begin and the 310 s here are gone from
    // its interval.
    EXPECT_NEAR(untilFree, kInterval - 311, 1);

    if (isAbsence) {
      Play(seconds);
    } else {
      game->Skip(seconds);
    }
    CollectTheOffer();
    const double played = PlayedOut(seconds);
    // Only 10800 s play out enough, 7200 against about 6889. The new interval then starts at the
    // end of the catch-up, so the 311 s beyond the due time are not credited and nearly all of the
    // 7200 lies ahead.
    const bool isDue = played >= untilFree;
    EXPECT_EQ(Speed().charges, isDue ? 1 : 0);
    // A catch-up ends on its last event, which may be a batch or two before the end of the absence.
    EXPECT_NEAR(UntilFree(), isDue ? kInterval : untilFree - played, 15);
    // This one is not held at 0: after 7200 s it lies about 310 s in the past.
    EXPECT_NEAR(All().GetNextTimewarpBooster(Now()), untilWarp - played, 15);

    const double before = UntilFree();
    Play();  // What the save holds means the same.
    EXPECT_EQ(Speed().charges, isDue ? 1 : 0);
    EXPECT_NEAR(UntilFree(), before, 1);
  }
}

}  // namespace
}  // namespace pomvel::game

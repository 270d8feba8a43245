#include "game/model/progress/boosters.h"

#include "game/model/config/variables.h"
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

  Boosters::BoosterData& Booster(std::string_view id) { return boosters->GetOrCreateBooster(id); }
  static double Register(std::string_view name) {
    return Context().Variables->Vars.Get(NamedRegisters::RegisterName(name));
  }

  Ref<Boosters> boosters;
};

TEST_F(BoosterRules, ADurationGrowsUpToItsCap) {
  const std::tuple<double, double, double> steps[] = {
      {100, 100, 1900}, {200, 100, 3700}, {200, 100, 5500}, {200, 100, 7300}, {200, 200, 7400}};
  for (const auto& [time, activatedAt, activeUntil] : steps) {
    boosters->ExtendBooster(time, "coins");
    EXPECT_EQ(Booster("coins").activatedAt, activatedAt);
    EXPECT_EQ(Booster("coins").activeUntil, activeUntil);
  }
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
  EXPECT_EQ(boosters->Simulate(1, true), 5);
  EXPECT_EQ(boosters->Simulate(1800, true), 1800);
  EXPECT_EQ(Register("coinBoost"), 2);
  EXPECT_EQ(boosters->Simulate(1800.1, true), std::nullopt);
  EXPECT_EQ(Register("coinBoost"), 1);
}

TEST_F(BoosterRules, ActivationTakesAChargeOrTheCostAndWithoutThemDoesNothing) {
  boosters->ExtendBooster(0, "speed");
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
    for (; videos < 10 && boosters->CanExtend("speed", Booster("speed")); ++videos) boosters->ExtendBooster(0, "speed");
    EXPECT_EQ(videos, 3);
    game->Skip(86400);
  }
  EXPECT_EQ(Booster("speed").charges, 6);
}

TEST_F(BoosterRules, FreeChargesComeOneAtATimeUpToTheirCap) {
  const auto chargesAt = [&](double time) {
    boosters->Simulate(time, true);
    return Booster("free").charges;
  };
  EXPECT_EQ(chargesAt(10), 1);
  EXPECT_EQ(chargesAt(109), 1);
  EXPECT_EQ(chargesAt(110), 2);
  EXPECT_EQ(chargesAt(1000), 2);
  boosters->ActivateBooster(1000, "free");
  EXPECT_EQ(chargesAt(1099), 1);

  IBoosters::ById<double> until, nextFree, since;
  IBoosters::ById<bool> canActivate, canExtend;
  IBoosters::ById<int> charges;
  boosters->ReadBoosters(until, canActivate, canExtend, nextFree, charges, since);
  EXPECT_EQ(std::tuple(since["free"], until["free"], nextFree["free"], charges["free"]),
            std::tuple(1000, 1030, 1100, 1));
  EXPECT_TRUE(canActivate["free"] && canExtend["paid"]);
  EXPECT_FALSE(canActivate["gift"]);
}

TEST_F(BoosterRules, RemainingTimesSurviveAMoveOfTheClockAndAFastForward) {
  Booster("coins").activeUntil = 5030;
  Booster("gift").activeUntil = 4000;
  boosters->IncTimewarpBoosterUsed(5000, 70);
  boosters->ResetSimulationTimeTo(5000, 0);
  for (const char* id : {"coins", "gift"}) boosters->ExtendBoosterIfActive(id, 0, 3600);
  EXPECT_EQ(Booster("coins").activeUntil, 3630);
  EXPECT_EQ(Booster("gift").activeUntil, 0);

  boosters->UnlockTimewarpBooster("shop");
  EXPECT_FALSE(boosters->CanUseTimewarpBooster(70));
  boosters->UnlockTimewarpBooster("bakery");
  EXPECT_TRUE(boosters->CanUseTimewarpBooster(70));
  EXPECT_FALSE(boosters->CanUseTimewarpBooster(69));
}

TEST_F(BoosterRules, ASavedBoosterThatTheLevelLacksIsDropped) {
  boosters->Deserialize(R"({"boosterMapKeys":["gone","speed"],"boosterMapValues":[{"activeUntil":9},{"charges":4}]})");
  boosters->FinishDeserialization();
  EXPECT_THAT(boosters->TimeUntilBoostersExpire(0), ElementsAre(5));
  EXPECT_EQ(Booster("speed").charges, 4);
  EXPECT_THROW(Booster("gone"), KeyNotFoundError);
}

}  // namespace
}  // namespace pomvel::game

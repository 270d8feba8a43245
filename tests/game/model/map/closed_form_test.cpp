/*
 * Sets the calculation that credits a stretch of time at once against the game played step by
 * step. The first test lets an hour pass in three ways and compares the coins earned. Later ones
 * run the calculation on a farm, station, bakery and shop joined by lines, with results that can
 * be worked out by hand, and the last reads the forecast for a minute. Coins start at 100, and an
 * egg sells for 1.
 */
#include "game/model/economy/production_prediction.h"
#include "tests/game/model/small_level.h"

namespace pomvel::game {
namespace {

using ClosedForm = SmallLevel;

TEST_F(ClosedForm, AgreesWithPlayAndWithSteppingOverAnHour) {
  OpenTheChain();
  PlayFor(200);  // Until the goods have reached the end of the chain.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"played", [&] { PlayFor(3600); }},
      {"stepped", [&] { FastForward(3600); }},
      {"calculated", [&] { GameTime::NewResimulate(3600); }},
  };
  for (const auto& [name, passAnHour] : ways) {
    const double before = Coins();
    passAnHour();
    // The shop is the bottleneck: 2 cakes at 30 coins every 10 s. Within 2.5% of that, any two are within 5%.
    EXPECT_NEAR(Coins() - before, 21600, 21600 * 0.025) << name;
  }
}

TEST_F(ClosedForm, ALineCarriesNoMoreThanItsThroughput) {
  // At this level the farm makes 500 eggs in 100 s, but the line carries 2 a second: 200 are sold
  // and 300 stay behind.
  node("farm").Level = 5;
  GameTime::NewResimulate(100);
  EXPECT_EQ(Coins(), 100 + 200);
  EXPECT_EQ(node("farm").OutputStorage(), 300);
}

TEST_F(ClosedForm, ARefineryRunsUntilItsInputIsGone) {
  Node& bakery = Unlocked("bakery");
  bakery.Storage.Set("egg", 30);
  bakery.NewReSimulate(100);
  EXPECT_EQ(bakery.InputStorage(), 0);
  // Two eggs make one dough, which sells for 5.
  EXPECT_EQ(Coins(), 100 + 15 * 5);
}

TEST_F(ClosedForm, AStationSharesOutByThroughput) {
  OpenTheChain();
  node("shop").Config->consumeResourceId = "egg";
  // This line now carries three times what the bakery's does, so the eggs split 2 to 6. Eight are
  // fewer than the lines could move in 10 s, so the ratio alone decides.
  line("line_shop").Level = 3;
  node("station1").Storage.Set("egg", 8);
  node("station1").NewReSimulateDistribute("egg", 10);
  EXPECT_EQ(node("bakery").InputStorage(), 2);
  EXPECT_EQ(node("shop").InputStorage(), 6);
  EXPECT_EQ(node("station1").Storage.Get("egg"), 0);
}

TEST_F(ClosedForm, AStationHandsNothingToAnotherStation) {
  Unlocked("bakery").Config->type = LevelConfig::NodeType::STATION;  // It still names eggs as its input.
  node("station1").Storage.Set("egg", 8);
  node("station1").NewReSimulateDistribute("egg", 10);
  EXPECT_EQ(node("station1").Storage.Get("egg"), 8);
}

TEST_F(ClosedForm, MovesNothingOverALockedLineOrToALockedBuilding) {
  OpenTheChain();
  const std::pair<UpgradeAndLockable*, const char*> cases[] = {{&line("line_farm"), "farm"},
                                                               {&node("station1"), "farm"},
                                                               {&line("line_bakery"), "station1"},
                                                               {&node("bakery"), "station1"}};
  for (const auto& [locked, eggsEndAt] : cases) {
    // Eggs left from the case before would add to the 100 that the farm makes in this one.
    for (const char* name : {"farm", "station1"}) node(name).Storage.Clear();
    locked->IsLocked = true;
    GameTime::NewResimulate(100);
    locked->IsLocked = false;
    EXPECT_EQ(node(eggsEndAt).Storage.Get("egg"), 100) << locked->GetPersistId();
  }
}

TEST_F(ClosedForm, ACycleDoesNotStopTheOtherBuildings) {
  OpenTheChain();
  // The bakery now waits for the shop's cakes and the shop for the bakery's dough. The farm still
  // sells its 100 eggs.
  node("bakery").Config->consumeResourceId = "cake";
  line("line_farm").CurrentMode = Mode::SELL;
  GameTime::NewResimulate(100);
  EXPECT_EQ(Coins(), 200);
}

TEST_F(ClosedForm, PredictsTheNextMinute) {
  const Amounts& prediction = Context().ProductionPrediction->ProductionPredictionMap;
  PlayFor(1.5);
  EXPECT_EQ(prediction, (Amounts{{"coin", 60}}));

  OpenTheChain();
  PlayFor(1);
  // 60 eggs make 30 dough, and 12 cakes take 24 of them, which leaves 6. The reference sees the
  // new forecast because the map is refilled in place.
  EXPECT_EQ(prediction, (Amounts{{"egg", 0}, {"dough", 6}, {"coin", 12 * 30}}));
}

}  // namespace
}  // namespace pomvel::game

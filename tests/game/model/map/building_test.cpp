/*
 * Drives nodes, lines and stations of the small level directly, mostly through their Do... methods
 * and Simulate(), and checks coins, storages and events afterwards. Tests set levels, stock and
 * config figures by hand to reach an edge in one step. Simulate() delivers a finished batch and
 * starts the next one, so what a test leaves in a building carries over into its next call unless
 * it is reset. Two tests let the whole game run instead, to compare play with catching up and to
 * time the floating numbers.
 */
#include "game/model/progress/achievements.h"
#include "game/ui/screens/ui_missing_currency.h"
#include "tests/game/model/small_level.h"

namespace pomvel::game {
namespace {

using Building = SmallLevel;

// The price is 50, so 49.99 is refused. The second of the two later calls has to be free and
// silent: 120 - 50 = 70, with one event each for the bakery and its line.
TEST_F(Building, UnlocksOnceWithItsLineAndOnlyWhenPaidFor) {
  Node& bakery = node("bakery");
  Purse().Set("coin", 49.99);
  bakery.DoUnlock(false);
  EXPECT_TRUE(bakery.IsLocked);
  EXPECT_FALSE(line("line_farm").IsPlaceInWarehouseAllowed());

  Purse().Set("coin", 120);
  bakery.Level = 0;
  bakery.DoUnlock(false);
  bakery.DoUnlock(false);
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(bakery.Level, 1);
  EXPECT_FALSE(line("line_bakery").IsLocked);
  EXPECT_TRUE(line("line_farm").IsPlaceInWarehouseAllowed());
  EXPECT_THAT(Events("engine-analytics", "unlock"), ElementsAre("unlock {id:bakery}", "unlock {id:line_bakery}"));
}

// The prices are 10, 20, 30 and 40. Reaching level 3 pays 7 * 3 = 21 on top, hence 70 + 21. The
// fifth call would cost 50 with 21 in hand and changes nothing.
TEST_F(Building, UpgradesAtRisingPricesAndPaysABonusEveryThirdLevel) {
  Node& farm = node("farm");
  for (const double coinsLeft : {90, 70 + 21, 61, 21, 21}) {
    farm.DoUpgrade(false);
    EXPECT_EQ(Coins(), coinsLeft);
  }
  EXPECT_EQ(farm.Level, 5);
  EXPECT_EQ(farm.getProductionPerSecond(1), 6);
  EXPECT_EQ(Events("engine-analytics", "upgrade").back(), "upgrade {id:farm,level:5}");
  EXPECT_FALSE(node("station1").CanUpgrade(true));
}

// Each upgrade costs 4 of the 10 cash. The third finds only 2 left and opens the popup instead.
TEST_F(Building, APremiumUpgradeCostsOnlyPremiumCurrency) {
  Transport& train = line("line_farm");
  train.TogglePremiumUpgrade();
  for (int i = 0; i < 3; ++i) train.DoUpgrade(false);
  EXPECT_EQ(train.Level, 3);
  EXPECT_EQ(Purse().Get("cash"), 2);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Context().UIMissingCurrency->Object().IsActive());
}

TEST_F(Building, AnEraUpgradeNeedsTheEraTheRequirementsAndThePrice) {
  Transport& train = line("line_farm");
  train.Level = 7;
  // Each round withholds one condition: the era, then the tenth egg, then the 200th coin. In the
  // last round nothing is missing.
  for (int missing = 0; missing <= 3; ++missing) {
    Context().Achievements->CurrentEraLevel = missing == 0 ? 1 : 2;
    Produced().Set("egg", missing == 1 ? 9 : 10);
    Purse().Set("coin", missing == 2 ? 199 : 400);
    EXPECT_EQ(train.CanEraUpgrade(), missing == 3) << missing;
  }
  // The second call must do nothing: 200 coins are left, which would cover the price again. The
  // upgrade also sets the level back from 7 to 1.
  train.DoEraUpgrade();
  train.DoEraUpgrade();
  EXPECT_EQ(std::tuple(train.Era(), train.Level, Coins()), std::tuple("era2", 1, 200));
  EXPECT_EQ(train.CalcCurrentThroughput(), 20);
  EXPECT_EQ(train.Config->previewSprite, "dampflok");
}

TEST_F(Building, AnEraWithoutFiguresIsAnError) {
  Node& farm = node("farm");
  farm.EraLevel = 3;
  const auto failsWith = [](const char* text) {
    return testing::ThrowsMessage<NotImplementedError>(testing::StrEq(text));
  };
  EXPECT_THAT([&] { farm.GetProduceAmount(); }, failsWith("Era level isnt implemented yet"));
  EXPECT_THAT([&] { farm.GetUpgradeCosts(); }, failsWith("Era level isnt implemented yet: 3"));
  EXPECT_THAT([&] { farm.GetEraUpgradeCosts(); }, failsWith("Era level isnt implemented yet: era3"));
  // The ideal rate gives 0 for such an era, where the other getters throw.
  EXPECT_EQ(farm.IdealProductionPerSec(), 0);
}

// A full batch turns 10 eggs into 5 dough. One egg still makes half a dough, but half an egg
// starts nothing, and Simulate() then returns 0 instead of the end time, 110.
TEST_F(Building, ARefineryMakesASmallerBatchFromAShortInput) {
  Node& bakery = Unlocked("bakery");
  const std::tuple<double, double, double> cases[] = {{0.5, 0, 0.5}, {1, 0.5, 0}, {13, 5, 3}};
  for (const auto& [eggs, batch, eggsLeft] : cases) {
    bakery.ResetSimulationTimeTo(0, 0);
    bakery.Storage.Set("egg", eggs);
    EXPECT_EQ(bakery.Simulate(100, true), batch > 0 ? 110 : 0);
    EXPECT_EQ(bakery.ProduceTmpStorage, batch);
    EXPECT_EQ(bakery.InputStorage(), eggsLeft);
  }
  EXPECT_EQ(bakery.ProduceProgress(102.5), 0.25);
  // Passing true, as the loop does, queues no floating numbers; the call with false below does.
  EXPECT_EQ(bakery.floatingNumbersQueue.Count(), 0);

  bakery.Simulate(110, false);
  // Includes the 0.5 dough of the second case, which was delivered when the third one began.
  EXPECT_EQ(Produced().Get("dough"), 5.5);
  EXPECT_EQ(bakery.floatingNumbersQueue.Peek(), QNTuple(5.0, std::string("dough")));
  // The 3 eggs left over have already gone into the next, smaller batch.
  EXPECT_EQ(bakery.floatingNumbersQueue.Last(), QNTuple(-3.0, std::string("egg")));
}

TEST_F(Building, InputAndOutputShareOneCapacity) {
  Node& bakery = Unlocked("bakery");
  bakery.Config->hasUnlimitedOwnStorage = false;
  bakery.Config->storageCapacity.Read("100", "");
  bakery.Storage.Set({{"egg", 60}, {"dough", 37}});
  // 60 eggs and 37 dough fill 97 of 100, so only 3 of the 10 fit.
  EXPECT_EQ(bakery.CalcPossibleAmountToInput(Mode::STORE, "egg", 10), 3);

  // Once the store is full, only a batch whose output fits into the room that its input frees may start.
  const std::tuple<double, float, double> cases[] = {{39, 0.5f, 5}, {40, 0.5f, 0}, {40, 1, 5}, {40, 2, 5}};
  // At 39 dough the store is not yet full and the batch starts. At 40 it is full: 5 dough use 2.5,
  // 5 or 10 eggs, and 2.5 frees too little room.
  for (const auto& [dough, eggsPerDough, batch] : cases) {
    bakery.Config->consumeAmountFactor = eggsPerDough;
    bakery.Storage.Set({{"egg", 60}, {"dough", dough}});
    bakery.ResetSimulationTimeTo(0, 0);
    // A batch left from the previous case would be delivered first and upset the amounts just set.
    bakery.ProduceTmpStorage = 0;
    bakery.Simulate(1, true);
    EXPECT_EQ(bakery.ProduceTmpStorage, batch) << dough << " " << eggsPerDough;
    EXPECT_EQ(bakery.InputStorage(), batch > 0 ? 60 - 5 * eggsPerDough : 60) << dough << " " << eggsPerDough;
  }
}

TEST_F(Building, ARefineryWithALimitedStoreKeepsRefiningInPlayAndCatchingUp) {
  OpenTheChain();
  for (const char* name : {"bakery", "shop"}) {
    LevelConfig::Node& refinery = Level().nodes.at(name);
    refinery.hasUnlimitedOwnStorage = false;
    refinery.storageCapacity.Read("12", "");
  }
  PlayFor(200);  // Until the goods have reached the end of the chain.
  // Both ways continue from the same game and have to bring the same yield, within 2.5 percent of
  // 90 batches of 2 cakes.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"played", [&] { PlayFor(900); }},
      {"stepped", [&] { FastForward(900); }},
  };
  for (const auto& [name, passAQuarterOfAnHour] : ways) {
    const double before = Produced().Get("cake");
    passAQuarterOfAnHour();
    // The shop is the bottleneck: 2 cakes every 10 s.
    EXPECT_NEAR(Produced().Get("cake") - before, 180, 180 * 0.025) << name;
  }
}

// Sold dough brings 10 * 5 * 1.5 = 75 coins. The cake is sold for 45 even in STORE mode because it
// always converts. Milk does not convert into the purse, so its 9 coins stay in the station's own
// storage.
TEST_F(Building, AStationSellsOrStoresByModeAndResource) {
  Node& station = node("station1");
  Level().globalSellMultiplier.Read("1.5", "");
  auto& resources = WFConfig::Instance().Global.resources;
  resources.at("cake").autoConvertAlways = true;
  resources.at("milk").autoConvertIntoMeta = false;

  station.PutAmountToInput(0, Mode::SELL, "dough", 10, true);
  station.PutAmountToInput(0, Mode::STORE, "dough", 4, true);
  station.PutAmountToInput(0, Mode::STORE, "cake", 1, true);
  station.PutAmountToInput(0, Mode::SELL, "milk", 2, true);
  EXPECT_THROW(station.PutAmountToInput(0, Mode::STORE, "caviar", 1, true), KeyNotFoundError);
  EXPECT_EQ(Coins(), 100 + 75 + 45);
  EXPECT_EQ(station.Storage.GetAll(), (Amounts{{"dough", 4}, {"coin", 9}}));
}

// The queue has to drop most of the 1000 numbers. In 3 s about two a second leave it; one either
// way is allowed for where the first falls.
TEST_F(Building, FloatingNumbersShowTwiceASecondAndDoNotPileUp) {
  Node& station = node("station1");
  for (int i = 0; i < 1000; ++i) station.QueueSpawnNumber(i, "coin");
  const int queued = station.floatingNumbersQueue.Count();
  EXPECT_LT(queued, 100);
  PlayFor(3);
  EXPECT_NEAR(queued - station.floatingNumbersQueue.Count(), 5, 1);
}

// A batch time of 0 would divide by zero. The farm has to stand still instead of producing
// endlessly.
TEST_F(Building, NoBatchTimeMeansNoRate) {
  Node& farm = node("farm");
  farm.Config->produceTime.Read("0", "");
  farm.NewReSimulate(100);
  EXPECT_EQ(farm.getProductionPerSecond(0), 0);
  EXPECT_EQ(Produced().Get("egg"), 0);
}

}  // namespace
}  // namespace pomvel::game

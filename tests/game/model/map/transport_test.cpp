/*
 * Follows trains as they load, travel, unload and wait. Several tests stand a train at a node with
 * Place and call Simulate with chosen times. It returns the time of the next event, which is the
 * time passed in while the train still has business at its stop, or nothing when a lock holds it.
 * A trip takes 10 s here, so a departure at 5 gives 15.
 */
#include "engine/render/sprite_renderer.h"
#include "game/model/map/train_visual.h"
#include "tests/game/model/small_level.h"

namespace pomvel::game {
namespace {

class Train : public SmallLevel {
 protected:
  // A train stands at a node when it has a CurrentNode and no DestinationNode. The cargo replaces
  // whatever it carried before.
  static void Place(Transport& train, Ref<Node> where, const Amounts& cargo) {
    train.CurrentNode = where;
    train.DestinationNode = nullptr;
    train.Storage.Set(cargo);
  }
};

TEST_F(Train, BringsTheFarmsEggsToMarket) {
  // It is back every 20 s: with one batch the first time, and two from then on.
  PlayFor(45);
  EXPECT_EQ(Produced().Get("egg"), 40);
  EXPECT_EQ(Coins(), 100 + 10 + 20);
  // Four batches of 10 are made by 40 s. Three of them are sold at 1 coin an egg, and the last
  // waits for the train.
  EXPECT_EQ(node("farm").OutputStorage(), 10);
}

TEST_F(Train, TakesGoodsThroughTwoRefineries) {
  OpenTheChain();
  // Cuts off the farm, so that the 20 eggs below are the whole supply: they make 10 dough and then
  // 5 cakes.
  line("line_farm").IsLocked = true;
  node("station1").Storage.Set("egg", 20);
  PlayFor(150);
  EXPECT_EQ(Produced().Get("dough"), 10);
  EXPECT_EQ(Produced().Get("cake"), 5);
  EXPECT_EQ(Coins(), 100 + 5 * 30);
  EXPECT_EQ(node("station1").storage1, "0 ");
}

TEST_F(Train, LoadsNoMoreThanItsCapacity) {
  Transport& train = line("line_farm");
  Place(train, node("farm"), {});
  node("farm").Storage.Set("egg", 65);
  EXPECT_EQ(train.Simulate(5, true), 15);
  EXPECT_EQ(train.Storage.Get("egg"), 40);
  EXPECT_EQ(node("farm").OutputStorage(), 25);
  EXPECT_EQ(train.DestinationNode, train.From);
}

TEST_F(Train, WaitsAtAFullStationUntilItIsEmpty) {
  Node& station = node("station1");
  station.Config->hasUnlimitedOwnStorage = false;
  station.Config->storageCapacity.Read("6", "");
  Transport& train = line("line_farm");
  // The eggs must go into the station rather than be sold, or its limit of 6 would not matter.
  train.CurrentMode = Mode::STORE;
  Place(train, station, {{"egg", 10}});

  EXPECT_EQ(train.Simulate(1, true), 1);
  EXPECT_EQ(train.Simulate(2, true), 2);
  // 6 of the 10 eggs fitted. The train keeps the other 4 until there is room, unloads them at 3
  // and leaves at 4.
  EXPECT_EQ(train.Storage.Get("egg"), 4);
  station.Storage.Clear();
  EXPECT_EQ(train.Simulate(3, true), 3);
  EXPECT_EQ(train.Simulate(4, true), 14);
}

TEST_F(Train, LeavesARefineryWithWhatThatDoesNotTake) {
  Transport& train = line("line_bakery");
  Place(train, Unlocked("bakery"), {{"milk", 3}, {"egg", 2}});
  train.Simulate(1, true);
  EXPECT_EQ(train.Simulate(2, true), 12);
  // The bakery takes eggs but no milk. A train that waited to be empty would stand here for good.
  EXPECT_EQ(train.Storage.GetAll(), (Amounts{{"milk", 3}, {"egg", 0}}));
}

TEST_F(Train, TradesWhatAFullRefineryMadeForTheInputThatDoesNotFit) {
  Node& bakery = Unlocked("bakery");
  bakery.Config->hasUnlimitedOwnStorage = false;
  bakery.Config->storageCapacity.Read("12", "");
  bakery.Storage.Set({{"egg", 4}, {"dough", 5}});
  Transport& train = line("line_bakery");
  Place(train, bakery, {{"egg", 10}});

  EXPECT_EQ(train.Simulate(1, true), 1);
  // Beside 4 eggs and 5 dough there is room for 3 more eggs. Another 5 go in against the 5 dough,
  // which leaves 2 on the train.
  EXPECT_EQ(bakery.Storage.GetAll(), (Amounts{{"egg", 12}, {"dough", 0}}));
  EXPECT_EQ(train.Storage.GetAll(), (Amounts{{"egg", 2}, {"dough", 5}}));

  bakery.Simulate(1, true);  // Its input makes room for its output.
  EXPECT_EQ(train.Simulate(2, true), 2);
  EXPECT_EQ(train.Simulate(3, true), 13);
  EXPECT_EQ(train.Storage.GetAll(), (Amounts{{"egg", 0}, {"dough", 5}}));
  // The batch begun above took 10 of the 12 eggs and its dough is not out yet. With the train's
  // last 2 eggs, 4 remain.
  EXPECT_EQ(bakery.Storage.GetAll(), (Amounts{{"egg", 4}, {"dough", 0}}));

  // One for one, even where the store holds more than it should.
  bakery.Storage.Set({{"dough", 14}});
  Place(train, bakery, {{"egg", 12}});
  train.Simulate(4, true);
  // 12 eggs against 12 dough leaves the total at 14, still over the limit of 12.
  EXPECT_EQ(bakery.Storage.GetAll(), (Amounts{{"dough", 2}, {"egg", 12}}));
  EXPECT_EQ(train.Storage.GetAll(), (Amounts{{"egg", 0}, {"dough", 12}}));
}

TEST_F(Train, StandsStillWhileAnEndIsLocked) {
  Transport& train = line("line_farm");
  Place(train, train.From, {});
  train.Simulate(0, true);
  node("farm").IsLocked = true;
  // The trip was due to end at 10. The lock holds the train on its way, and the first call after
  // it lets the train arrive.
  EXPECT_EQ(train.Simulate(50, true), std::nullopt);
  node("farm").IsLocked = false;
  train.Simulate(51, true);
  EXPECT_EQ(train.CurrentNode, train.To);
}

TEST_F(Train, AtAStationOnThePlayersStockReadsAndDebitsThatStock) {
  Node& station = node("station1");
  station.Config->hasMetaStorage = true;
  Purse().Set("egg", 70);
  Unlocked("bakery");
  line("line_bakery").Simulate(0, true);
  station.NewReSimulateDistribute("egg", 10);
  // The train loads its full 40 from the purse, and the distribution moves 2 a second for 10 s.
  EXPECT_EQ(Purse().Get("egg"), 70 - 40 - 20);
  EXPECT_EQ(station.Storage.Get("egg"), 0);
}

TEST_F(Train, ItsWagonTrailsItOnBothTrips) {
  Transport& train = line("line_farm");  // Ten units long, from x = -1.
  // 4 of the trip's 10 s have passed, so the locomotive is 4 units along: at -1 + 4 = 3 on the way
  // out and at 9 - 4 = 5 on the way back. The wagon is 1.6 units behind it, on the side it comes
  // from.
  Clock().CurrentTime = 5;
  train.LastTransportTimeStart = 1;
  train.LastTransportTimeStop = 11;
  train.CurrentNode = nullptr;
  train.nodeType = TrainKind::Sugar;
  train.EraLevel = 2;
  train.Storage.Set("egg", 1);

  const std::tuple<Ref<Node>, float, float, const char*> trips[] = {
      {train.To, 3, 1.4f, "map2_area2_vehicles1_loaded_7"}, {train.From, 5, 6.6f, "map2_area2_vehicles1_loaded_0"}};
  for (const auto& [destination, locomotiveX, waggonX, sprite] : trips) {
    train.DestinationNode = destination;
    train.OnFrame();
    EXPECT_NEAR(train.TrainVisuals.at(0)->GetTransform().Position().x, locomotiveX, 1e-4);
    EXPECT_NEAR(train.TrainVisuals.at(1)->GetTransform().Position().x, waggonX, 1e-4);
    EXPECT_EQ(train.TrainVisuals[0]->Config->asset, sprite);
  }
  EXPECT_EQ(train.TrainVisuals[1]->FrontSprite->Tint, colors::kClear);
  EXPECT_FALSE(line("line_shop").TrainVisuals.at(0)->Object().IsActive());
}

}  // namespace
}  // namespace pomvel::game

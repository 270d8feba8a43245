/*
 * Exercises the arithmetic of StorageData and the saved form of the Storage component around it.
 * Amounts have to stay finite and at 0 or more whatever is added, except in a clone, which serves
 * as a tally of changes. Each write raises a version counter, and changes also feed rates that
 * CheckStats() publishes bin by bin, so the times passed in have to move forward.
 */
#include "game/model/economy/storage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace pomvel::game {
namespace {

class Storages : public testing::Test {
 protected:
  // Amounts gives 0 for a resource without an entry, so an empty bin reads as a pair of zeros.
  std::pair<double, double> Rates() const {
    Amounts inc;
    Amounts dec;
    stock.ReadStorageStats(inc, dec);
    return {inc["egg"], dec["egg"]};
  }

  Engine engine;
  StorageData stock{{"egg", "milk"}};
};

TEST_F(Storages, KeepWhatTheyHoldWhenAnAmountIsNoNumber) {
  stock.Set("egg", 3);
  EXPECT_EQ(stock.Inc(0, "egg", NAN, false), 3);
}

TEST_F(Storages, StopAtTheLargestNumberInsteadOfOverflowing) {
  for (const double amount : {1e308, 1e308, double{INFINITY}}) stock.Inc(0, "coin", amount, false);
  EXPECT_EQ(stock.Get("coin"), std::numeric_limits<double>::max());

  stock.Inc(0, {{"egg", 1e308}}, 10);  // A product that overflows reaches the rates stopped, as the stock is.
  stock.CheckStats(301);
  EXPECT_TRUE(std::isfinite(Rates().first));
}

// Taking 50 from 30 leaves 0, while NaN leaves the 30 alone. The clone starts from those 30 and
// may go below zero: 30 - 50 = -20.
TEST_F(Storages, NeverGoBelowZeroButATallyOfChangesDoes) {
  const std::pair<double, double> cases[] = {{-50, 0}, {-30, 0}, {-1e308, 0}, {-INFINITY, 0}, {-29.5, 0.5}, {NAN, 30}};
  for (const auto& [amount, left] : cases) {
    stock.Set("coin", 30);
    EXPECT_EQ(stock.Inc(0, "coin", amount, false), left) << amount;
    stock.Inc(0, {{"coin", amount}}, 1);
    EXPECT_GE(stock.Get("coin"), 0) << amount;
  }
  StorageData change = stock.CloneAmounts();
  change.Inc(0, {{"coin", 50}, {"egg", 2}}, -1);
  EXPECT_EQ(change.GetAll(), (Amounts{{"coin", -20}, {"egg", -2}}));
}

// 9.99995 rounds to 10.0000 and is enough, 9.99994 rounds to 9.9999 and is not. Scaling 1e305 by
// 10000 would overflow, and two infinities would wrongly compare as equal. A price of 0 is met
// even by a resource that was not held before.
TEST_F(Storages, ComparesPricesToFourPlaces) {
  const std::tuple<double, double, bool> cases[] = {
      {9.99995, 10, true}, {9.99994, 10, false}, {0, 0, true}, {NAN, 1, true}, {1e305, 2e305, false}};
  for (const auto& [held, price, isEnough] : cases) {
    stock.Set("coin", held);
    EXPECT_EQ(stock.HasAtLeast({{"coin", price}, {"never_held", 0}}), isEnough) << held;
  }
}

TEST_F(Storages, KeepsOrderAndCountsItsWrites) {
  stock.Set("coin", 30);
  EXPECT_EQ(stock.Inc(0, "coin", -30, false), 0);
  stock.Inc(0, {{"cake", 0}, {"egg", 2}}, 3);
  EXPECT_EQ(stock.FirstNonEmptyResourceId(), "egg");

  Amounts content;
  stock.ReadStorageContent(content);
  EXPECT_EQ(content, (Amounts{{"coin", 0}, {"cake", 0}, {"egg", 6}, {"milk", 0}}));
  EXPECT_EQ(stock.EnumAll().ToVector().back(), QNTuple(std::string("egg"), 6.0));
  EXPECT_EQ(stock.CloneAmounts().StorageVersion(), 1);
  stock.Clear();
  // Set, the two Inc calls and Clear make 4. A map of several resources counts as one write, and
  // reading counts as none.
  EXPECT_EQ(stock.StorageVersion(), 4);
}

// A bin lasts 300 s and closes only after more than that, so at exactly 300 the rates are still 0.
// Then 30 / 300 gives 0.1 and -15 / 300 gives -0.05. They hold up to 1200, the end of the bin from
// 900, and the empty bin replaces them at 1201.
TEST_F(Storages, RatesAreThoseOfTheLastFinishedBin) {
  stock.Inc(10, "egg", 30, false);
  stock.Inc(200, "egg", -15, false);
  stock.Inc(200, "egg", 1000, /*ignoreStats=*/true);
  stock.CheckStats(300);
  EXPECT_EQ(Rates(), std::pair(0.0, 0.0));

  stock.CheckStats(1000);  // The next bin starts at 900.
  stock.CheckStats(1200);
  EXPECT_EQ(Rates(), std::pair(0.1, -0.05));
  stock.CheckStats(1201);
  EXPECT_EQ(Rates(), std::pair(0.0, 0.0));
  stock.CheckStats(1e300);  // Must not count its way there.
}

TEST_F(Storages, SavesItsAmountsAsTwoLists) {
  Storage& storage = SceneObject::Create().Add<Storage>();
  storage.Set({{"coin", 120.5}, {"cash", 7.25}});
  const std::string saved = storage.Serialize();
  EXPECT_EQ(saved, R"({"ResourceIdAmountMapKeys":["coin","cash"],"ResourceIdAmountMapValues":[120.5,7.25]})");

  // Lists of unequal length are refused before anything changes. A list that is missing altogether
  // is accepted and empties the storage.
  EXPECT_ANY_THROW(storage.Deserialize(R"({"ResourceIdAmountMapKeys":["coin"],"ResourceIdAmountMapValues":[]})"));
  EXPECT_EQ(storage.Serialize(), saved);
  storage.Deserialize(R"({"ResourceIdAmountMapKeys":["coin"]})");
  EXPECT_TRUE(storage._storage.GetAll().empty());
}

}  // namespace
}  // namespace pomvel::game

/*
 * Takes 3000 random steps with an OrderedMap and a plain vector of pairs side by side, and
 * compares contents and order after each; the fixed seed makes a failure repeatable.
 */
#include "engine/base/ordered_map.h"

#include <gtest/gtest.h>

#include <random>

namespace pomvel {
namespace {

TEST(OrderedMap, AgreesWithAPlainListAsItGrowsShrinksAndIsCopied) {
  using Entries = std::vector<std::pair<std::string, int>>;
  std::mt19937 random(1);
  OrderedMap<std::string, int> map;
  Entries expected;
  for (int step = 0; step < 3000; ++step) {
    const std::string key = "a key too long to be stored inline " + std::to_string(random() % 20);
    const auto entry = std::ranges::find(expected, key, &Entries::value_type::first);
    ASSERT_EQ(map.contains(key), entry != expected.end());

    // Steps 0 to 99 write, 100 to 199 erase, and so on by turns.
    const bool isShrinking = step / 100 % 2 == 1;
    if (isShrinking) {
      map.erase(key);
      if (entry != expected.end()) expected.erase(entry);
    } else {
      // A key that is present keeps its place; a new one goes to the end.
      map[key] = step;
      (entry == expected.end() ? expected.emplace_back(key, 0) : *entry).second = step;
    }
    // as_const forces a copy instead of a move, and the later steps go on with that copy.
    if (step % 37 == 0) map = decltype(map)(std::as_const(map));
    ASSERT_EQ(Entries(map.begin(), map.end()), expected);
  }
  EXPECT_THROW(map.at("absent"), KeyNotFoundError);
}

}  // namespace
}  // namespace pomvel

/*
 * Checks the Mersenne Twister against known output and the random helpers by the set of results
 * they can produce. Outcomes collects many draws into a sorted set, so one ElementsAre states a
 * whole range, including the values that must not occur. The generators have fixed seeds, which
 * makes a run repeatable. The helpers draw from the shared generator QNRandomHelper::r, and the
 * fixture seeds it anew before each of their tests.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <random>
#include <set>

#include "kit/extras/math/qn_mersenne_twister.h"
#include "kit/extras/math/qn_number_sequence.h"
#include "kit/extras/math/qn_random_helper.h"

namespace pomvel {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

/// Every result of a few hundred draws.
auto Outcomes(auto draw) {
  std::set<decltype(draw())> seen;
  // With six equally likely results, the chance that 400 draws miss a given one is (5/6)^400,
  // which is practically nil.
  for (int i = 0; i < 400; ++i) seen.insert(draw());
  return seen;
}

TEST(QNMersenneTwister, AgreesWithTheStandardLibrary) {
  for (const int seed : {5489, 0, -1, INT_MIN, 123456789}) {
    QNMersenneTwister twister(seed);
    std::mt19937 reference(static_cast<std::uint32_t>(seed));
    // The generator renews its 624 words of state in one go, so 10000 draws cover sixteen renewals
    // and not just the first block.
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(twister.GenerateUInt32(), reference()) << seed << " at " << i;
  }
}

TEST(QNMersenneTwister, SeedsFromAKey) {
  QNMersenneTwister twister(std::array{0x123, 0x234, 0x345, 0x456});
  for (const std::uint32_t word : {1067595299, 955945823, 477289528}) EXPECT_EQ(twister.NextUInt32(), word);
  EXPECT_THAT([] { QNMersenneTwister{std::span<const int>()}; }, ThrowsMessage<ArgumentError>("initKey"));
}

TEST(QNMersenneTwister, StandsInForTheGeneralGenerator) {
  QNMersenneTwister twister(5489);
  Random& general = twister;
  // Refused ranges must throw before they draw a number, or the exact values further down would
  // shift.
  EXPECT_THROW(general.Next(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(general.Next(5, 5), ArgumentOutOfRangeError);
  EXPECT_THROW(twister.NextUInt32(7, 7), ArgumentOutOfRangeError);
  EXPECT_EQ(general.Next(0), 0);

  // None of those drew anything, so these are the seed's first fractions: 0.8147..., 0.9057..., 0.1269..., 0.9133...
  EXPECT_DOUBLE_EQ(general.NextDouble(), 0.8147236863931789);
  // The second fraction gives 100 + floor(0.9057 * 100) = 190.
  EXPECT_EQ(general.Next(100, 200), 190);
  std::array<std::uint8_t, 2> bytes;
  general.NextBytes(bytes);
  // Each byte uses up one draw: 0.1269 * 256 is 32.5 and 0.9133 * 256 is 233.8, both cut to whole
  // numbers.
  EXPECT_THAT(bytes, ElementsAre(32, 233));
}

TEST(QNMersenneTwister, KeepsToItsRanges) {
  QNMersenneTwister twister(1);
  EXPECT_THAT(Outcomes([&] { return twister.Next(-1, 2); }), ElementsAre(-1, 0, 1));
  // The width of this range does not fit an int. Division cuts towards zero, so -2 would need
  // INT_MIN itself, one value among four billion.
  EXPECT_THAT(Outcomes([&] { return twister.Next(INT_MIN, INT_MAX) / (1 << 30); }), ElementsAre(-1, 0, 1));
  EXPECT_THAT(Outcomes([&] { return twister.NextUInt32(0); }), ElementsAre(0));
  EXPECT_THAT(Outcomes([&] { return twister.NextUInt32(7, 9); }), ElementsAre(7, 8));
  EXPECT_THAT(Outcomes([&] { return twister.NextSign(); }), ElementsAre(-1, 1));
  EXPECT_THAT(Outcomes([&] { return std::floor(twister.NextFloat(2, 4)); }), ElementsAre(2, 3));
}

class QNRandomHelperTest : public testing::Test {
  // Without this, the results would depend on which tests ran earlier and on how much they drew.
  void SetUp() override { QNRandomHelper::r = Random(7); }
};

using namespace QNRandomHelper;

TEST_F(QNRandomHelperTest, IncludesBothEnds) {
  EXPECT_THAT(Outcomes([] { return Next(-1, 1); }), ElementsAre(-1, 0, 1));
  EXPECT_THAT(Outcomes([] { return Next(5, 2); }), ElementsAre(5));
  // Here the upper end is included, so the range has 2^32 values, one more than an unsigned 32-bit
  // width can express. The shift rounds down and thus names the four quarters of the range.
  EXPECT_THAT(Outcomes([] { return Next(INT_MIN, INT_MAX) >> 30; }), ElementsAre(-2, -1, 0, 1));
  EXPECT_THAT(String(6), testing::MatchesRegex("[0-9]{6}"));
  EXPECT_EQ(Outcomes([] { return String(1); }).size(), 10);
}

TEST_F(QNRandomHelperTest, ShufflesIntoEveryOrder) {
  const auto shuffled = [](std::string letters) {
    Shuffle(letters);
    return letters;
  };
  EXPECT_THAT(Outcomes([&] { return shuffled("abc"); }), ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
  EXPECT_EQ(shuffled(""), "");
}

TEST_F(QNRandomHelperTest, PicksFromListsAndLazySequences) {
  EXPECT_THAT(Outcomes([] { return PickRandom(std::array{4, 5}); }), ElementsAre(4, 5));
  EXPECT_THAT(Outcomes([] { return PickRandom([] { return QNNumberSequence::FromTo(0, 2, 3); }); }),
              ElementsAre(0, 1, 2));
  EXPECT_THAT([] { PickRandom(std::vector<int>()); }, ThrowsMessage<Error>("you cant pick from an empty list"));
  // Gives one element on its first call and none on its second. A pick that counts in one pass and
  // fetches in another then finds nothing to fetch.
  const auto shrinking = [left = 1]() mutable { return std::vector<int>(left--); };
  EXPECT_THAT([&] { PickRandom(shrinking); }, ThrowsMessage<Error>("pick random is broken"));
}

TEST_F(QNRandomHelperTest, PicksByWeight) {
  using Weights = std::map<char, int>;
  int heavy = 0;
  for (int i = 0; i < 1000; ++i) heavy += PickWeightedRandom(Weights{{'a', 1}, {'b', 3}}) == 'b';
  // Three quarters of 1000 draws are expected. The standard deviation is about 14, so 50 leaves
  // ample room.
  EXPECT_NEAR(heavy, 750, 50);

  // The two large weights add up to more than an int holds, so the sum needs a wider type. The
  // zero between them must never be picked.
  const Weights huge{{'a', INT_MAX}, {'b', 0}, {'c', INT_MAX}};
  EXPECT_THAT(Outcomes([&] { return PickWeightedRandom(huge); }), ElementsAre('a', 'c'));
  EXPECT_THAT(Outcomes([] {
                return PickWeightedRandom(std::array{1, 2, 3}, [](int n) { return n % 2; });
              }),
              ElementsAre(1, 3));

  const Weights weightless{{'a', 0}, {'b', 0}};
  EXPECT_THAT([&] { PickWeightedRandom(weightless); }, ThrowsMessage<Error>("this will not happen"));
  // The fallback treats the entries as equals when no weight is left, but an empty map still
  // throws.
  EXPECT_THAT(Outcomes([&] { return PickWeightedRandomWithFallback(weightless); }), ElementsAre('a', 'b'));
  EXPECT_THROW(PickWeightedRandomWithFallback(Weights()), Error);
}

}  // namespace
}  // namespace pomvel

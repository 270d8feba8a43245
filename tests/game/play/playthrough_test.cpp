// The shipped game from an empty data folder to its last quest, played by taps. It prints the pace that it finds.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/play/player.h"
#include "tests/game/play/sight.h"

namespace pomvel::game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

constexpr double kVisit = 10 * kMinute;
/// From the start of one visit to the start of the next: three times by day, then overnight.
constexpr double kDailyRhythm[] = {4 * kHour, 4 * kHour, 4 * kHour, 12 * kHour};

class Playthrough : public testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [what, when] : player.Diary()) {
      const auto [amount, unit] = when < kMinute * 5 ? std::pair(when, "s")
                                  : when < kHour     ? std::pair(when / kMinute, "min")
                                                     : std::pair(when / kDay, "days");
      fmt::print("{:6.1f} {:4}  {}\n", amount, unit, what);
    }
    EXPECT_EQ(sight::Complaints(game), "");
  }

  /// The first sitting lasts until the second land is open, and half an hour at least.
  void PlayFirstSitting() {
    player.Begin();
    while (player.Elapsed() < 30 * kMinute) player.TakeTurn();
    fmt::print("The longest wait in the first half hour was {:.0f} s.\n", player.LongestWait());
    EXPECT_LE(player.LongestWait(), 90);
    while (player.Elapsed() < 45 * kMinute && player.TimeOf("level0 area2") > player.Elapsed()) player.TakeTurn();

    EXPECT_LE(player.TimeOf("first purchase"), 20);
    EXPECT_LE(player.TimeOf("tutorial finished"), 5 * kMinute);
    EXPECT_THAT(player.TimeOf("level0 area2"), AllOf(Ge(20 * kMinute), Le(45 * kMinute)));
  }

  /// Every other absence closes the game, the rest only leave its window.
  void ComeBack(int visit) {
    player.StayAway(kDailyRhythm[visit % std::size(kDailyRhythm)] - kVisit, visit % 2 == 0);
    const int purchases = player.Purchases();
    const double end = player.Elapsed() + kVisit;
    while (player.Elapsed() < end && !player.HasFinished()) player.TakeTurn();
    EXPECT_GT(player.Purchases(), purchases) << "nothing to buy at visit " << visit;
  }

  Harness game;
  Player player{game};
};

#ifdef NDEBUG

TEST_F(Playthrough, AllThreeLevelsKeepThePace) {
  PlayFirstSitting();
  for (int visit = 0; !player.HasFinished() && player.Elapsed() < 21 * kDay; ++visit) ComeBack(visit);

  EXPECT_THAT(player.TimeOf("level0 finished"), AllOf(Ge(1 * kDay), Le(3 * kDay)));
  EXPECT_THAT(player.TimeOf("level2 finished"), AllOf(Ge(7 * kDay), Le(21 * kDay)));
}

#else

// Unoptimised or under the sanitizers, the whole game would take many minutes.
TEST_F(Playthrough, FirstDayKeepsThePace) {
  PlayFirstSitting();
  ComeBack(0);
}

#endif

}  // namespace
}  // namespace pomvel::game

/*
 * Plays out absences, restarts and interrupted catch-ups, and checks that what the farm earned
 * meanwhile is paid exactly once. Longer absences end in an offer: the amount is held back from
 * the coins and kept in the preferences until the popup is hidden. Most tests therefore compare
 * coins, pending amount or their sum with the 100 starting coins plus the seconds away.
 */
#include "game/model/economy/idle_cash.h"

#include "game/ui/framework/ui_loading_screen.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "services/storage/preferences.h"
#include "tests/game/model/small_level.h"

namespace pomvel::game {
namespace {

/// The farm earns a coin a second. Up to a few batches are on the train or unfinished at any moment.
constexpr double kUnderWay = 45;

class OfflineEarnings : public SmallLevel {
 protected:
  OfflineEarnings() { App::Instance()->SetTutorialFinished(true); }

  static UIIdleCash& Popup() { return *Context().UIIdleCash; }
  static bool IsOffered() { return Popup().Object().IsActive(); }
  static double Pending() { return std::stod(Preferences::Get().GetString(IdleCash::kPendingKey, "0")); }

  void Kill(double secondsUntilRestart) {
    game->Abandon();
    Play(secondsUntilRestart);
  }

  // The clock has to move between losing and regaining focus, or there is no absence to pay for.
  void StayAway(double seconds) {
    game->SetFocus(false);
    game->Skip(seconds);
    game->SetFocus(true);
  }

  // Returns with the catch-up still running, so that callers can interrupt it.
  void BeginALongCatchUp(double secondsAway) {
    Unlocked("bakery");  // With nothing to bake, it asks for ten steps a second.
    SlowDownTheMachine();
    StayAway(secondsAway);
  }
};

// 7200 s give one full hour plus half of the second, 5400 coins. For 20000 s, half of the
// remaining 16400 would be 8200, but no more than 5400 are added. A clock set back by 5000 s earns
// nothing, and 59 s are paid without a popup.
TEST_F(OfflineEarnings, OffersWhatTheBandsMakeOfAnAbsence) {
  const std::tuple<double, double, bool> cases[] = {
      {-5000, 0, false}, {4, 0, false}, {59, 59, false}, {7200, 3600 + 1800, true}, {20000, 3600 + 5400, true}};
  for (const auto& [secondsAway, earned, isOffered] : cases) {
    const double before = Coins();
    StayAway(secondsAway);
    ASSERT_EQ(IsOffered(), isOffered) << secondsAway;
    if (isOffered) {
      EXPECT_NEAR(Coins(), before, 1e-6);
      EXPECT_NEAR(Pending(), earned, kUnderWay);
      Popup().Hide(true);
    }
    EXPECT_NEAR(Coins() - before, earned, earned > 0 ? kUnderWay : 0) << secondsAway;
    EXPECT_EQ(Pending(), 0);
    EXPECT_TRUE(App::Instance()->IsSimulating());
  }
}

TEST_F(OfflineEarnings, AGameKilledWithThePopupOpenPaysOnce) {
  StayAway(1000);
  const double offered = Pending();
  Kill(6);
  ASSERT_TRUE(IsOffered());
  Popup().Hide(true);
  EXPECT_NEAR(Coins(), 100 + offered, kUnderWay);
}

// Farm and base income make 2 coins a second together, so each restart after 10 s adds 20 to the
// offer. Counting the offer itself again would add thousands.
TEST_F(OfflineEarnings, RestartsWithThePopupOpenAddOnlyWhatTheirOwnGapsEarned) {
  Append(kLevel0, "baseIncomePerHour: {coin: 3600}");  // As much again as the farm.
  Kill(0);
  StayAway(7200);  // An hour stepped, half an hour calculated.
  const double offered = Pending();
  EXPECT_NEAR(offered, 2 * 5400, kUnderWay);
  for (int restart = 1; restart <= 3; ++restart) {
    Kill(10);
    ASSERT_TRUE(IsOffered());
    EXPECT_NEAR(Pending(), offered + restart * 2 * 10, kUnderWay) << restart;
  }
}

// Compared exactly, without the usual tolerance: both the payment and the cleared offer have to be
// stored by the time the popup is hidden.
TEST_F(OfflineEarnings, AGameKilledRightAfterCollectingKeepsTheCoins) {
  StayAway(1000);
  Popup().Hide(true);
  const double coins = Coins();
  Kill(0);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Pending(), 0);
}

TEST_F(OfflineEarnings, AGameKilledDuringTheCatchUpPaysOnce) {
  BeginALongCatchUp(3000);
  ASSERT_TRUE(Context().UILoadingScreen->Visible());
  Kill(0);
  PlayFor(5);
  Popup().Hide(true);
  EXPECT_NEAR(Coins(), 100 + 3000, kUnderWay);
}

TEST_F(OfflineEarnings, ACatchUpCutShortIsNeitherLostNorPlayedAgain) {
  BeginALongCatchUp(3000);
  ASSERT_TRUE(Context().IsUpdateSimulationPaused);
  App::Instance()->OnLooseFocus();
  EXPECT_FALSE(Context().IsUpdateSimulationPaused || Context().UILoadingScreen->Visible());

  App::Instance()->OnGainFocus();
  PlayFor(1);
  EXPECT_TRUE(App::Instance()->IsSimulating());
  // The sum is checked because the earnings may be paid already or still be on offer.
  EXPECT_NEAR(Coins() + Pending(), 100 + 3000, kUnderWay);
}

// The offer takes all the coins, the starting 100 included, so the purse stops at 0. Collecting
// may return only what was taken, 1100.
TEST_F(OfflineEarnings, NeverHoldsBackMoreCoinsThanThereAre) {
  Level().baseIncomePerHour.emplace()["cash"].Read("360000", "the test");
  StayAway(1000);
  ASSERT_TRUE(IsOffered());
  EXPECT_EQ(Coins(), 0);
  Popup().Hide(true);
  EXPECT_NEAR(Coins(), 100 + 1000, kUnderWay);
}

TEST_F(OfflineEarnings, AnOfferLeftInOneLevelIsNotPaidInTheCoinsOfAnother) {
  StayAway(1000);
  const double owned = Coins() + Pending();
  const double gems = Stock("cash");
  Level().idleCashResource = "cash";
  StayAway(6);
  EXPECT_FALSE(IsOffered());
  EXPECT_NEAR(Coins(), owned, kUnderWay);
  EXPECT_EQ(Stock("cash"), gems);
}

// 4e9 seconds lie beyond 2147483647, the last second that a signed 32-bit clock can hold.
TEST_F(OfflineEarnings, TheClockOutlastsTheYear2038) {
  StayAway(4e9);
  Popup().Hide(true);
  EXPECT_GT(*Clock().UnixTimeLastSave, 4e9);
  Play(1000);
  EXPECT_NEAR(Pending(), 1000, kUnderWay);
}

}  // namespace
}  // namespace pomvel::game

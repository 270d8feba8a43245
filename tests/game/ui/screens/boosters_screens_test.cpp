/*
 * Plays through the booster, offline earnings and time warp screens of a running game, checking
 * texts, buttons, stocks and what survives a restart. BoosterScreens adapts the level's prices and
 * durations before Begin starts the game, and a second Begin restarts it with the same stored
 * data. Tap and Watch let the screens settle after an action, and the amounts are then read from
 * the models. OfflineEarningsPopup adds a return after ten minutes, TimeWarps the buying and
 * collecting of warps. Coin amounts are mostly compared with a tolerance because the level goes on
 * earning.
 */
#include <limits>

#include "engine/ui/button.h"
#include "game/app/translation/tr.h"
#include "game/app/tutorial.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/progress/boosters.h"
#include "game/ui/framework/ui_loading_screen.h"
#include "game/ui/screens/ui_booster.h"
#include "game/ui/screens/ui_boosters.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "game/ui/screens/ui_missing_currency.h"
#include "services/ads/house_video.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// The small level, which earns a coin a second, with prices on everything and in the game's own words.
class BoosterScreens : public RunningGame {
 protected:
  BoosterScreens() {
    // Brings in the full English texts, so that the screens and the TR::_ calls in the tests yield
    // real words.
    content.Write("Configs/loca_en.yaml", ReadFile(ContentFolder::Path() / "Configs/loca_en.yaml").value());
    Append(kGlobal, "timewarpPremiumCost: 3");
    // The multiplier of 2 comes on top of the plain offer, which makes the button for gems pay
    // three times the amount.
    Append(kLevel0, "timewarpSlotDuration: 3000\nidleCashPremiumCost: 5\nidleCashAddPremiumMultiplier: 2");
    // These edits replace text in the level's file, and tests that set other prices search for the
    // results, such as "premiumCost: 4". A changed price here has to be changed there too.
    Edit(kLevel0, "maxDuration: 7200,", "maxDuration: 3600, premiumCost: 4,");
    Edit(kLevel0, "duration: 60,", "duration: 150, premiumCost: 2,");
  }

  void Begin(double secondsAway = 0) {
    Open(secondsAway);
    // Written between Open and Boot, so that the values are in the store by the time the game
    // starts up.
    Stored().SetInt("agb", 1);
    Stored().SetInt("tut", 1);
    Boot();
    Settle();
  }
  /// Long enough for a screen to be filled and to take taps.
  void Settle() { game->Wait(0.6, 0.05); }
  void Tap(std::string_view widget) {
    game->TapWidget(widget);
    Settle();
  }
  void Watch(std::string_view button) {
    Tap(button);
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(HouseVideo::Get().IsPlaying());
    // One second more than the video's length, so it has certainly ended and its reward has been
    // given.
    Pass(HouseVideo::kSeconds + 1);
  }

  bool CanTap(std::string_view widget) const { return game->Widget(widget).tappable; }
  static float Fill(std::string_view popup, std::string_view bar) {
    const SceneObject& screens = Context().UIBoosters->Object();
    // Bars show their progress as a horizontal scale, from 0 for empty to 1 for full.
    return screens.Descendant(popup).Descendant(bar).GetTransform().LocalScale().x;
  }
  static double TimeLeft(std::string_view id) { return Context().Boosters->GetTimeUntilBoosterExpires(id, Now()); }
};

TEST_F(BoosterScreens, CoinsAreBoostedByVideoAndForPremiumUntilTheBarIsFull) {
  Begin();
  EXPECT_FALSE(game->Shows("timeleft_indicator"));
  Tap("button_boosters");
  EXPECT_EQ(game->TextOf("button_premium1_cost"), "4");
  EXPECT_EQ(Fill("8_Boost", "progress1_full"), 0);
  // One extension adds 1800 seconds and the bar holds 3600, so the dark bar announces a half
  // before anything has been gained.
  EXPECT_EQ(Fill("8_Boost", "progress1_full_dark"), 0.5);

  Tap("button_watch1");
  EXPECT_TRUE(game->Shows("button_watch1/icon_spinner"));
  EXPECT_FALSE(game->Shows("button_watch1_text"));
  // Closing the video early earns nothing, and the button has to return from its spinner to
  // "Watch".
  Tap("button_close_video");
  Pass(2);
  EXPECT_LE(TimeLeft("coins"), 0) << "a video that was cut short";
  EXPECT_EQ(game->TextOf("button_watch1_text"), "Watch");

  Watch("button_watch1");
  EXPECT_THAT(game->TextOf("progress1_text"), StartsWith("0:29:5"));
  EXPECT_NEAR(Fill("8_Boost", "progress1_full"), 0.5, 0.01);
  EXPECT_EQ(Stock("cash"), 10);

  Tap("button_premium1");
  // The stock of 10 loses the price of 4. The second 1800 seconds fill the bar, so no further
  // extension is announced and both buttons go dead.
  EXPECT_EQ(Stock("cash"), 6);
  EXPECT_NEAR(Fill("8_Boost", "progress1_full"), 1, 0.01);
  EXPECT_EQ(Fill("8_Boost", "progress1_full_dark"), 0);
  EXPECT_FALSE(CanTap("button_watch1") || CanTap("button_premium1"));

  Tap("close");
  EXPECT_FALSE(game->Shows("8_Boost"));
  EXPECT_THAT(game->TextOf("timeleft_indicator/text"), StartsWith(" 00 : 59 : 5"));
}

TEST_F(BoosterScreens, SpeedIsEarnedByVideoOrBoughtAndStartedUpToTheDailyLimit) {
  Begin();
  Tap("button_boosters");
  EXPECT_EQ(game->TextOf("boost2_info_top"), TR::_("next_boost_in"));
  EXPECT_FALSE(CanTap("activate2_button"));

  Watch("button_watch2");
  EXPECT_EQ(game->TextOf("boost2_info_top"), TR::_("you_have_n_boosts", 1));
  EXPECT_EQ(game->TextOf("activate2_text"), TR::_("button_activate"));
  EXPECT_EQ(Fill("8_Boost", "activate2_progress"), 1);
  // Unlike the coins booster, a speed booster earned by video is put aside and does not run until
  // it is activated.
  EXPECT_LE(TimeLeft("speed"), 0);
  Tap("activate2_button");
  EXPECT_EQ(game->TextOf("boost2_info_top"), TR::_("boost_active") + " x3");
  // 150 seconds less the short wait inside Tap leave a little over 149, shown as 2 minutes 29.
  EXPECT_EQ(game->TextOf("activate2_text"), "0:02:29");

  Tap("button_premium2");
  EXPECT_EQ(game->TextOf("boost2_info_bottom"), TR::_("max_4times_a_day_with_video"));
  Tap("button_premium2");
  EXPECT_EQ(Stock("cash"), 6);
  // Bought boosters start at once and add to the running one: 150 + 2 * 150 = 450 seconds, less
  // the waits. At 2 gems each they take the stock from 10 to 6.
  EXPECT_NEAR(TimeLeft("speed"), 450, 3);
  EXPECT_EQ(game->TextOf("boost2_info_bottom"), TR::_("daily_limit_of_4_reached"));
  EXPECT_FALSE(CanTap("button_watch2") || CanTap("button_premium2"));

  // The limit of 500 seconds leaves room for the 450 that are running. Waiting until two seconds
  // past the end gives the screen time to notice.
  ASSERT_TRUE(game->WaitUntil([] { return TimeLeft("speed") < -2; }, 500, 0.25));
  EXPECT_EQ(game->TextOf("boost2_info_head"), TR::_("info_wait_for_next_booster_activation"));
  EXPECT_EQ(Fill("8_Boost", "activate2_progress"), 0);
}

TEST_F(BoosterScreens, OnlyOpeningThePopupIsReportedAsOpening) {
  // Two steps wait for the same opening. If closing were reported as an opening too, the second
  // step would be solved as well and no longer be the current one.
  Edit(kGlobal, "shortArrow: {}", R"(shortArrow:
    first: {gameScene: other, subSteps: [{solveActionId: POPUP_OPEN, solveActionSubId: 8_Boost}]}
    second: {gameScene: other, subSteps: [{solveActionId: POPUP_OPEN, solveActionSubId: 8_Boost}]})");
  Begin();
  Tap("button_boosters");
  Context().UIBoosters->Toggle();
  EXPECT_FALSE(game->Shows("8_Boost"));
  EXPECT_EQ(Context().Tutorial->GetCurrentTutorialStepId(), "second");
}

TEST_F(BoosterScreens, NothingIsBoughtBelowOneGemOrWithTooFew) {
  Edit(kLevel0, "premiumCost: 4", "premiumCost: 0.5");
  Edit(kLevel0, "premiumCost: 2", "premiumCost: 11");
  Begin();
  Tap("button_boosters");
  Tap("button_premium1");
  // A price below one gem makes the button do nothing at all; it does not even complain about
  // missing gems. The price of 11 against a stock of 10 does.
  EXPECT_FALSE(IsShowing(Context().UIMissingCurrency));
  Tap("button_premium2");
  EXPECT_TRUE(IsShowing(Context().UIMissingCurrency));
  EXPECT_EQ(Stock("cash"), 10);
  EXPECT_LE(std::max(TimeLeft("coins"), TimeLeft("speed")), 0);
}

TEST_F(BoosterScreens, TheBadgeCountsItsOwnMinutesAlsoAfterARestart) {
  Begin();
  EXPECT_FALSE(game->Shows("booster_badge"));
  Tap("button_boosters");
  Tap("button_premium2");
  Begin();
  // The number fits the minutes left, rounded up: just under 150 seconds give 3, and after 85 more
  // a little over 60 remain and give 2.
  EXPECT_EQ(game->TextOf("booster_badge/boost_Multiplier"), " x3");
  Pass(85);
  EXPECT_EQ(game->TextOf("booster_badge/boost_Multiplier"), " x2");
  EXPECT_THAT(game->TextOf("booster_badge/activate2_text"), StartsWith("0:01:0"));
  // Less than 70 seconds were left, so the booster has run out and its badge goes away.
  Pass(70);
  EXPECT_FALSE(game->Shows("booster_badge"));
}

TEST_F(BoosterScreens, ASingleBoostersWidgetWaitsUntilItsCostIsCovered) {
  // Adds a booster that costs 11 cash, one more than the stock at the start, so a single unit
  // added later makes it affordable.
  Edit(kLevel0, "boosters:\n", "boosters:\n  dear: {limitType: COST, variable: dear, cost: {cash: 11}}\n");
  Begin();
  SceneObject& object = Template("widget").Instantiate();
  UIBooster& widget = object.Add<UIBooster>();
  widget.ActivateButton = object.Add<ui::Button>();
  widget.ExtendButton = object.Add<ui::Button>();
  widget.Id = "dear";
  // Permission alone is not enough: the buttons stay dead until the cost is covered as well.
  widget.CanActivate = true;
  Settle();
  EXPECT_FALSE(widget.ActivateButton->Interactable || widget.ExtendButton->Interactable);
  Context().MetaStorage->Inc(Now(), "cash", 1);
  Settle();
  EXPECT_TRUE(widget.ActivateButton->Interactable);
}

class OfflineEarningsPopup : public BoosterScreens {
 protected:
  /// Comes back after ten minutes, and returns the plain offer.
  double ComeBack() {
    // The first start creates the stored game and the second finds it 600 seconds older. At a coin
    // a second that makes an offer of about 600.
    Begin();
    Begin(600);
    coins = Stock("coin");
    // The uncollected offer is kept in the store as text, and value() throws if it cannot be read
    // as a number.
    const double offer = ParseNumber<double>(Stored().GetString("idleCashGenerated")).value();
    EXPECT_NEAR(offer, 600, 30);
    return offer;
  }
  /// Before the game has had the time to earn more.
  double Collect(std::string_view button) {
    // Uses the game's TapWidget and not Tap, whose wait would let new earnings slip into the
    // difference.
    game->TapWidget(button);
    return Stock("coin") - coins;
  }

  double coins = 0;
};

TEST_F(OfflineEarningsPopup, AreTakenPlainByVideoOrForPremium) {
  struct Case {
    const char* button;
    double multiplier;
    double gems;
    bool showsVideo;
  };
  for (const Case& c : {Case{"button_collect", 1, 0, false}, Case{"close", 1, 0, false},
                        Case{"addButton_x2", 2, 0, true}, Case{"addButton_x3", 3, 5, false}}) {
    SCOPED_TRACE(c.button);
    const double offer = ComeBack();
    // Read again for each case, since the fixture's game carries on from one case to the next and
    // the last one spends gems.
    const double gems = Stock("cash");
    EXPECT_EQ(game->TextOf("UIIdleCash/cash"), WFUtils::NiceNumber(offer));
    EXPECT_EQ(game->TextOf("button_x2"),
              TR::_("idle_cash_collect_x2_button", WFUtils::NiceNumber(2 * offer), 2, "coin"));
    EXPECT_EQ(game->TextOf("button_x3"),
              TR::_("idle_cash_collect_x2_button", WFUtils::NiceNumber(3 * offer), 3, "coin"));
    EXPECT_EQ(game->TextOf("button_x3_cost"), "5");

    // The payment is due at the tap itself. For the x2 button that means before its video has
    // ended: with an offer of 600 it pays 1200 while the video is still playing.
    EXPECT_NEAR(Collect(c.button), c.multiplier * offer, 15);
    EXPECT_EQ(gems - Stock("cash"), c.gems);
    EXPECT_EQ(HouseVideo::Get().IsPlaying(), c.showsVideo);
    EXPECT_EQ(AppState(), State::SIMULATING);
    EXPECT_FALSE(game->Shows("UIIdleCash"));
  }
  EXPECT_THAT(Events("game-analytics"), Contains(HasSubstr("53times")));
}

TEST_F(OfflineEarningsPopup, OfferNoMoreThanTheLargestNumberThatAStockHolds) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  for (const auto& [button, multiplier] : {std::pair("addButton_x2", 2), std::pair("addButton_x3", 3)}) {
    SCOPED_TRACE(button);
    Begin();
    // Twice 1e308 is beyond the largest double, about 1.8e308, and would become infinity, so both
    // offers must stop at kLargest. The 600 coins earned while away vanish in the rounding of so
    // large a number.
    Stored().SetString("idleCashGenerated", "1e308");
    Begin(600);
    EXPECT_EQ(game->TextOf("UIIdleCash/cash"), WFUtils::NiceNumber(1e308));
    const std::string largest = WFUtils::NiceNumber(kLargest);
    EXPECT_EQ(game->TextOf(multiplier == 2 ? "button_x2" : "button_x3"),
              TR::_("idle_cash_collect_x2_button", largest, multiplier, "coin"));

    game->TapWidget(button);
    EXPECT_EQ(Stock("coin"), kLargest);
    // The stored offer is reset together with the payment, so a later start does not pay it again.
    EXPECT_EQ(Stored().GetString("idleCashGenerated"), "0");
  }
}

TEST_F(OfflineEarningsPopup, StayOnOfferWhenGemsAreShort) {
  // One gem more than the 10 in stock, so the purchase fails. The offer stays open and neither
  // coins nor gems move.
  Edit(kLevel0, "idleCashPremiumCost: 5", "idleCashPremiumCost: 11");
  ComeBack();
  EXPECT_EQ(Collect("addButton_x3"), 0);
  EXPECT_TRUE(IsShowing(Context().UIMissingCurrency));
  EXPECT_EQ(AppState(), State::IDLECASH);
  EXPECT_EQ(Stock("cash"), 10);
}

TEST_F(OfflineEarningsPopup, AClosedWindowKeepsWhatChangedBesideTheOfferAndOffersItOnce) {
  Begin();
  Tap("button_boosters");
  Tap("button_watch1");
  game->SetFocus(false);  // The video waits for the window.
  // The ten minutes pass while the video is held up, so the offer opens before the booster has
  // been granted.
  game->Skip(600);
  game->SetFocus(true);
  ASSERT_TRUE(IsShowing(Context().UIIdleCash));
  Pass(HouseVideo::kSeconds + 1);
  // The booster arrived while the offer was still open. It is a change beside the offer, and the
  // restart below must not lose it.
  ASSERT_NEAR(TimeLeft("coins"), 1800, 1);
  const double offer = ParseNumber<double>(Stored().GetString("idleCashGenerated")).value();
  coins = Stock("coin");

  // Restarts without collecting. The old offer must come back once, increased by ten seconds of
  // earnings that the running booster doubles.
  Begin(10);
  EXPECT_NEAR(TimeLeft("coins"), 1800 - 10, 1);
  EXPECT_TRUE(IsShowing(Context().UIIdleCash));
  EXPECT_NEAR(Collect("button_collect"), offer + 2 * 10, 40);  // Boosted, and give or take a train's load.
}

class TimeWarps : public BoosterScreens {
 protected:
  // A warp covers ten minutes, and the level earns a coin a second.
  static constexpr double kGain = 600;
  /// A train's load or two, sold while a test waits.
  static constexpr double kSlack = 40;

  void WarpForGems() {
    Tap("button_warp");
    Tap("button_timewarp_premium");
  }
  static double Wait() { return Context().Boosters->GetNextTimewarpBooster(Now()); }
};

TEST_F(TimeWarps, TheFreeOneNeedsItsBuildingAndThenAWaitThatGemsLeaveAlone) {
  Begin();
  Tap("button_warp");
  EXPECT_FALSE(CanTap("button_timewarp"));
  EXPECT_EQ(game->TextOf("premium_cost"), "3<sprite name=cash>");
  EXPECT_EQ(game->TextOf("timewarp_duration"), TR::_("timewarp_duration", 10));
  // The free warp becomes available with this building. Before that its button is dead, although
  // the one for gems works without it.
  Find("bakery").DoUnlock(false);
  Settle();
  EXPECT_FALSE(game->Shows("next_timewarp_timer"));

  const double coins = Stock("coin");
  Watch("button_timewarp");
  EXPECT_FALSE(game->Shows("UITimeWarp"));
  // The gain is not in the stock yet; it waits in the UITimeWarpCash popup until it is collected.
  EXPECT_NEAR(Stock("coin"), coins, kSlack);
  // Trim removes the blank that the number format leaves when there is no unit.
  EXPECT_NEAR(ParseNumber<double>(Trim(game->TextOf("UITimeWarpCash/cash"))).value(), kGain, kSlack);
  Tap("button_collect");
  EXPECT_NEAR(Stock("coin"), coins + kGain, kSlack);
  // The slot lasts 3000 seconds, or 50 minutes, of which a few seconds have passed.
  EXPECT_THAT(game->TextOf("warp_wait/text"), StartsWith(" 00 : 49 : 5"));

  Tap("button_warp");
  EXPECT_FALSE(CanTap("button_timewarp"));
  const double wait = Wait();
  Tap("button_timewarp_premium");
  // Buying a warp must neither restart nor shorten the wait for the free one. The tolerance covers
  // the time that the taps take.
  EXPECT_NEAR(Wait(), wait, 12);
  EXPECT_EQ(Stock("cash"), 7);
  // Closing the popup pays the gain just as collecting does, so both warps end up in the stock.
  Tap("close");
  EXPECT_NEAR(Stock("coin"), coins + 2 * kGain, 2 * kSlack);
}

TEST_F(TimeWarps, LeaveARunningCoinsBoosterItsTimeAndNeedTheirGems) {
  Edit(kGlobal, "timewarpPremiumCost: 3", "timewarpPremiumCost: 6");
  Begin();
  Context().Boosters->ExtendBooster(Now(), "coins");
  WarpForGems();
  // The warp simulates 600 seconds of earning, but the booster keeps its 1800 seconds and does not
  // drop to 1200.
  EXPECT_NEAR(TimeLeft("coins"), 1800, 12);
  Tap("button_collect");

  WarpForGems();
  EXPECT_TRUE(IsShowing(Context().UIMissingCurrency));
  EXPECT_FALSE(game->Shows("UITimeWarpCash"));
  // The first warp took 6 of the 10 gems. The 4 that remain do not cover a second, which therefore
  // brings no gain and takes nothing.
  EXPECT_EQ(Stock("cash"), 4);
}

TEST_F(TimeWarps, AnUncollectedGainIsPaidExactlyOnceWhateverFollows) {
  // Saves first and then drops the game without closing it properly, so the next start has just
  // that save to go by.
  const auto kill = [&] {
    App::Instance()->DoSave();
    game->Abandon();
    Begin();
  };
  // Each case begins with a gain on offer and has to end with it in the stock. The third has no
  // save of its own, so the payment must already be stored when the tap is over.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"closing the game", [&] { Begin(); }},
      {"a kill after a save", kill},
      {"collecting, then a kill", [&] { Tap("button_collect"), game->Abandon(), Begin(); }},
      {"collecting, a save, then a kill", [&] { Tap("button_collect"), kill(); }},
      {"a loss of focus", [&] { game->SetFocus(false), game->SetFocus(true), Tap("button_collect"); }},
      {"a change of level", [&] { Enter("level1"), Settle(); }},
  };
  AddSecondLevel();
  // The 100 coins that the second level would start with are more than kSlack and would blur the
  // comparison after the change of level.
  Edit("Configs/level1.yaml", "{coin: 100, cash: 10}", "{cash: 10}");
  // Six warps have to be paid for from 10 gems, which a price of 3 would not allow.
  Edit(kGlobal, "timewarpPremiumCost: 3", "timewarpPremiumCost: 1");
  Begin();
  for (const auto& [name, follow] : cases) {
    // Read afresh for each case, as the one before has left its gain in the stock.
    const double coins = Stock("coin");
    WarpForGems();
    ASSERT_NEAR(Stock("coin"), coins, kSlack) << name;
    follow();
    EXPECT_FALSE(game->Shows("UITimeWarpCash")) << name;
    EXPECT_NEAR(Stock("coin"), coins + kGain, kSlack) << name;
  }
  const double coins = Stock("coin");
  // One more restart after all the cases shows that no gain was left behind to be paid a second
  // time.
  Begin();
  EXPECT_NEAR(Stock("coin"), coins, kSlack);
}

TEST_F(TimeWarps, ASecondOneAtOncePaysTheFirstAndOffersOnlyItsOwnGain) {
  Begin();
  const double coins = Stock("coin");
  WarpForGems();
  // Called directly while the first gain is still uncollected. The first 600 must go to the stock
  // now, and the popup then offers the second 600 alone, not 1200.
  Context().UIBoosters->DoPremiumTimewarp();
  Settle();
  EXPECT_NEAR(Stock("coin"), coins + kGain, kSlack);
  Tap("button_collect");
  EXPECT_NEAR(Stock("coin"), coins + 2 * kGain, kSlack);
}

TEST_F(TimeWarps, OneThatIsStillUnderWayIsSettledByASecondAndByAChangeOfLevel) {
  constexpr double kLongGain = 20'000;
  // Each reading of this clock is a second later than the last, which makes the simulation look
  // slow, so a long warp does not finish within the call that starts it.
  realTime = [seconds = 0.0]() mutable { return ++seconds; };
  Edit(kLevel0, "600 * timeWarpBonusDurationRel", "20000 * timeWarpBonusDurationRel");
  Append(kLevel0, "maxSlowResimulateSeconds: 20000");
  Begin();
  const double coins = Stock("coin");
  for (int warp = 0; warp < 2; ++warp) {
    Context().UIBoosters->DoPremiumTimewarp();
    // A visible loading screen proves that the warp is still being worked out; without that the
    // test would not cover the case it is about.
    ASSERT_TRUE(Context().UILoadingScreen->Visible());
  }
  // Enters the same level again while the second warp is under way. Both gains must be paid
  // without a popup: 2 * 20000 coins.
  Enter("level0");
  Settle();
  EXPECT_FALSE(game->Shows("UITimeWarpCash"));
  EXPECT_NEAR(Stock("coin"), coins + 2 * kLongGain, 2 * kSlack);
}

}  // namespace
}  // namespace pomvel::game

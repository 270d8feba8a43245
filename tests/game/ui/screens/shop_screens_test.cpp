// The shop, the settings and the rating prompt, by taps on the shipped game.

#include "engine/audio/audio.h"
#include "game/model/economy/idle_cash.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "services/ads/house_video.h"
#include "services/system/application.h"
#include "tests/game/ui/world/map_test.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Base of the shop, settings and rating fixtures. Tap and TapNth let the game settle afterwards,
// so the next check sees the outcome of the tap.
class TapThrough : public MapTest {
 protected:
  TapThrough() {
    UseShippedLevels();
    // Links are collected here in the order they are opened. The list is not cleared when a test
    // starts a second run.
    options.services.openLink = [this](const std::string& url) { links.push_back(url); };
  }

  // A second call within a test acts as a restart of the game.
  void Begin() {
    Play();
    Settle();
  }
  void Settle() { game->Wait(kSettling, 0.05); }
  void Tap(std::string_view widget) {
    game->TapWidget(widget);
    Settle();
  }
  void TapNth(std::string_view widget, std::size_t index) {
    // The index follows the order in which FindWidgets lists the matches; at() throws if there are
    // too few of them.
    game->Tap(game->FindWidgets(widget).at(index).rect.Center());
    Settle();
  }
  std::vector<std::string> Texts(std::string_view widget) const {
    std::vector<std::string> texts;
    // A widget without text still adds an entry, so positions in the list match positions on the
    // screen.
    for (const WidgetView& view : game->FindWidgets(widget)) texts.push_back(view.text.value_or(""));
    return texts;
  }

  std::vector<std::string> links;
};

class Shop : public TapThrough {
 protected:
  void OpenWithGems(double gems) {
    Begin();
    // Adds the difference to the present stock: with 25 gems owned and 3 wanted, it adds -22.
    Context().MetaStorage->Inc(Now(), "cash", gems - Stock("cash"));
    Tap("button_shop");
  }
  // The red part of the tint tells the notices apart: the tests expect 0 for gems and 1 for coins.
  Color InkOfNotice() const { return game->Widget("currency_amount").object->Find<ui::Label>()->Tint; }
};

TEST_F(Shop, TooFewGemsLeadToTheShopAndCostNothing) {
  OpenWithGems(3);
  Tap("UIPremiumShop/button_close");
  Tap("button_warp");
  Tap("button_timewarp_premium");
  // 7 missing with 3 in stock puts the price at 10.
  EXPECT_EQ(game->TextOf("missing_currency_amount"), "7 ");
  EXPECT_EQ(game->TextOf("UIMissingCurrency/title_main"), "Gems");
  EXPECT_EQ(game->Widget("UIMissingCurrency/image_main").sprite, "cash_xl");

  Tap("button_later");
  EXPECT_FALSE(game->Shows("UIMissingCurrency") || game->Shows("UIPremiumShop"));

  // The same offer is tapped again to try the other way out, which leads to the shop. Neither way
  // may touch the 3 gems.
  Tap("button_timewarp_premium");
  Tap("button_to_shop");
  EXPECT_FALSE(game->Shows("UIMissingCurrency"));
  EXPECT_TRUE(game->Widget("product_row/button_buy").tappable);
  EXPECT_EQ(Stock("cash"), 3);
}

TEST_F(Shop, ListsWhatIsVisibleWithItsSealAndItsHoursRoundedToEven) {
  // Edits must come before OpenWithGems, which starts the game. With product_2 hidden, 50, 300 and
  // 750 remain; the 120 gems that the second row grants in the next test are gone.
  Edit(kGlobal, "product_2: {visibleInShop: true", "product_2: {visibleInShop: false");
  // The popular product gets a bonus as well, yet no "+30%" is expected below: the "Top pick" seal
  // wins.
  Edit(kGlobal, "mostPopular: true", "mostPopular: true, bonusPercentage: 30");
  // The three durations lie halfway between hours: 1.5 becomes 2, 2.5 also becomes 2, and 3.5
  // becomes 4. Plain rounding up would give 3 for the second.
  Edit(kGlobal, "forwardDuration: 3600,", "forwardDuration: 5400,");
  Edit(kGlobal, "forwardDuration: 14400,", "forwardDuration: 9000,");
  Edit(kGlobal, "forwardDuration: 43200,", "forwardDuration: 12600,");
  OpenWithGems(0);

  EXPECT_THAT(Texts("product_row/premium_amount"), ElementsAre("50", "300", "750"));
  EXPECT_THAT(Texts("info_star_text"), ElementsAre("Top\npick", "+50%"));
  EXPECT_THAT(Texts("product_row/button_buy_text"), ElementsAre("Free", "Free", "Free"));
  EXPECT_THAT(Texts("package_row/premium_amount"), ElementsAre("2 h", "2 h", "4 h"));
  EXPECT_THAT(Texts("package_row/button_buy_text"), ElementsAre("30", "100", "250"));
}

TEST_F(Shop, AProductIsGrantedOnceForEachTapAndAnnouncedForThreeSeconds) {
  OpenWithGems(0);
  TapNth("product_row/button_buy", 0);
  EXPECT_EQ(Stock("cash"), 50);
  EXPECT_EQ(game->TextOf("currency_amount"), "50 ");
  EXPECT_EQ(InkOfNotice().r, 0);

  game->Wait(1.5, 0.05);
  // The picture of a row buys too, not just its button: 50 + 120 = 170.
  TapNth("product_row/offer_image", 1);
  EXPECT_EQ(Stock("cash"), 170);
  // By now the first notice is more than 3.5 seconds old and past its end, while the second has
  // had only 2 seconds and its settling. The 0.8 seconds further down carry the second past its
  // three.
  game->Wait(2, 0.05);
  EXPECT_EQ(game->TextOf("currency_amount"), "120 ") << "the first notice's end must not hide the second";
  game->Wait(0.8, 0.05);
  EXPECT_FALSE(game->Shows("currency_amount"));

  TapNth("product_row/button_buy", 0);
  // Closing the shop must take the notice along, and the reopened shop must still grant once for
  // each tap: 170 + 50 + 50 = 270.
  Tap("UIPremiumShop/button_close");
  Tap("button_more_cash");
  EXPECT_FALSE(game->Shows("currency_amount"));
  TapNth("product_row/button_buy", 0);
  EXPECT_EQ(Stock("cash"), 270);
}

TEST_F(Shop, TheVideoPaysAndThenWaitsForItsInterval) {
  OpenWithGems(0);
  EXPECT_EQ(game->TextOf("video_value1"), "= 10 <sprite name=\"cash\">");
  EXPECT_FALSE(game->Shows("premium_video_timeleft"));

  Tap("button_watch1");
  // Starting the video pays nothing; the 10 gems come when it has played through.
  EXPECT_EQ(Stock("cash"), 0);
  Pass(5.5);
  EXPECT_EQ(Stock("cash"), 10);
  EXPECT_EQ(game->TextOf("currency_amount"), "10 ");
  // Only the beginning is compared, because the seconds run on. A few of the hour's seconds are
  // already gone.
  EXPECT_THAT(game->TextOf("premium_video_timeleft"), StartsWith("Next one in 00 : 59 : 5"));
  EXPECT_FALSE(game->Widget("button_watch1").tappable);
  EXPECT_EQ(game->Widget("button_watch1").sprite, "button_green_disabled");
  EXPECT_EQ(game->Widget("image_watch1").sprite, "button_watch_disabled");

  game->Wait(3600, 4);
  EXPECT_TRUE(game->Widget("button_watch1").tappable);
  EXPECT_EQ(game->Widget("image_watch1").sprite, "button_watch");
  EXPECT_FALSE(game->Shows("premium_video_timeleft"));
}

TEST_F(Shop, APackageTakesItsPriceAndReportsWhatItsHourEarned) {
  OpenWithGems(40);
  TapNth("package_row/button_buy", 1);
  // The package costs 100 and 40 are in stock, so 60 are missing.
  EXPECT_EQ(game->TextOf("missing_currency_amount"), "60 ");
  Tap("button_later");

  const double before = Now();
  const double coins = Stock("coin0");
  // Tapped without settling, so that little more than the package's hour lies between the two
  // readings of time and coins.
  game->Tap(game->FindWidgets("package_row/button_buy").front().rect.Center());
  ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("currency_amount"); }));
  EXPECT_EQ(Stock("cash"), 10);
  EXPECT_NEAR(Now() - before, 3600, 5);
  EXPECT_GT(Stock("coin0"), coins);
  // stod stops at the first character that is no number, so the comparison holds only while the
  // amount has no unit: "1.5 k" would read as 1.5.
  EXPECT_NEAR(std::stod(game->TextOf("currency_amount")), Stock("coin0") - coins, 5);  // Income goes on.
  EXPECT_EQ(game->Widget("currency_icon").sprite, "coin0_xl");
  EXPECT_EQ(InkOfNotice().r, 1);
}

/// The shipped first level, whose only earnings are its base income: a coin every five seconds, in a game or away.
class KeptPurchases : public Shop {
 protected:
  static constexpr double kCoinsPerSecond = 0.2;
  static constexpr double kAway = 30;

  /// A new game, past the tutorial.
  void BeginAnew() {
    // The old harness is dropped before Begin, so that play starts from nothing instead of
    // carrying on with the saved game.
    game.reset();
    Begin();
    App::Instance()->DoFinishTutorial();
  }
  /// Two hours later, the offline popup opens.
  void ComeBack() {
    Play(7200);
    Settle();
    ASSERT_TRUE(IsShowing(Context().UIIdleCash));
  }
  // Index 3 is the fourth row, which grants 750 gems.
  void BuyTheDearestProduct() { TapNth("product_row/button_buy", 3); }
  /// The shop's video, started during play, is held while the window is away and ends in the offline popup.
  void WatchAVideoThatEndsInTheOfflinePopup() {
    Tap("button_shop");
    // Tapped without settling, so the window loses its focus right after the video has started.
    game->TapWidget("button_watch1");
    game->SetFocus(false);
    game->Skip(7200);
    game->SetFocus(true);
    ASSERT_TRUE(IsShowing(Context().UIIdleCash) && HouseVideo::Get().IsPlaying());
    Pass(HouseVideo::kSeconds + 1);
  }

  static double Pending() { return std::stod(Stored().GetString(IdleCash::kPendingKey, "0")); }
  // Coins in stock plus those still waiting in the offline popup, so totals can be compared
  // whether or not they have been collected.
  static double Owned() { return Stock("coin0") + Pending(); }
};

TEST_F(KeptPurchases, AreOnDiskAsSoonAsGrantedAndTheOfferBesideThemIsPaidOnce) {
  const auto close = [&] { game->Quit(); };
  const auto kill = [&] { game->Abandon(); };
  struct Case {
    const char* how;
    std::function<void()> buy;
    std::function<void()> end;
    double gems;
  };
  const auto fromTheOfflinePopup = [&] {
    // 13 gems are too few for the offer's 20, which is what leads to the shop. 13 + 750 = 763 also
    // shows that the offer itself was not bought along the way.
    Context().MetaStorage->Set("cash", 13);
    ComeBack();
    Tap("addButton_x3");  // It costs 20.
    Tap("button_to_shop");
    BuyTheDearestProduct();
    Pass(5);
  };
  // The last two cases start from the 25 gems of a new game: 25 + 10 from the video make 35, and
  // 25 + 750 make 775.
  const Case cases[] = {
      {"bought from the offline popup, then the window is closed", fromTheOfflinePopup, close, 763},
      {"bought from the offline popup, then the game is killed", fromTheOfflinePopup, kill, 763},
      {"paid by a video that ends in the offline popup", [&] { WatchAVideoThatEndsInTheOfflinePopup(); }, kill, 35},
      {"bought during play, killed before the autosave", [&] { Tap("button_shop"), BuyTheDearestProduct(); }, kill,
       775},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    BeginAnew();
    c.buy();
    ASSERT_EQ(Stock("cash"), c.gems);
    // Noted before the game ends: the popup has to be back after the restart exactly if it was
    // open here.
    const bool isOffered = IsShowing(Context().UIIdleCash);
    const double owned = Owned();
    c.end();

    Play(kAway);
    Settle();
    EXPECT_EQ(Stock("cash"), c.gems);
    EXPECT_EQ(IsShowing(Context().UIIdleCash), isOffered);
    // A kill leaves the seconds since the last save to be paid as time away.
    EXPECT_NEAR(Owned(), owned + kAway * kCoinsPerSecond, 3);
    if (isOffered) Tap("button_collect");
    EXPECT_EQ(Pending(), 0);

    // A second restart shows that what was collected is not offered again. Two absences of 30
    // seconds at 0.2 coins a second add 12 coins to those owned before.
    Play(kAway);
    Settle();
    EXPECT_FALSE(IsShowing(Context().UIIdleCash));
    EXPECT_NEAR(Stock("coin0"), owned + 2 * kAway * kCoinsPerSecond, 4);
    EXPECT_EQ(Stock("cash"), c.gems);
  }
}

class Settings : public TapThrough {
 protected:
  static float Volume(std::string_view parameter) { return AudioMixer::Current().Parameter(parameter); }
};

TEST_F(Settings, TheSwitchesActAtOnceAndHoldAfterARestart) {
  Begin();
  EXPECT_EQ(game->TimesHeard("music"), 1);
  Tap("button_settings");
  EXPECT_THAT(Texts("UISettings/button_text"), ElementsAre("On", "On", "Off", "English", "Open", "Open", "Open"));
  EXPECT_THAT(game->TextOf("version"), EndsWith(" RELEASE"));

  // The green button belongs to a switch that is on, so tapping it turns the music off; the red
  // one turns it on again. The mixer parameter is 0 when on and about -138 when off.
  Tap("music/button_green");
  EXPECT_NEAR(Volume("volMusic"), -138.155, 0.001);
  EXPECT_EQ(Volume("volSfx"), 0);

  Tap("sfx/button_green");
  // Counted after the effects are off, so the next tap must leave the number as it is.
  const int ticks = game->TimesHeard("sfx_tap");
  Tap("notifications/button_red");
  EXPECT_EQ(game->TimesHeard("sfx_tap"), ticks);

  // The game is abandoned rather than quit, so the settings must have been stored when they were
  // switched.
  game->Abandon();
  Begin();
  // The larger of the two lies below -138 only if both are off.
  EXPECT_LT(std::max(Volume("volMusic"), Volume("volSfx")), -138) << "before the screen was ever opened";
  EXPECT_EQ(Stored().GetInt("setting_notifications"), 1);
  Tap("button_settings");
  Tap("sfx/button_red");
  Tap("music/button_red");
  EXPECT_EQ(Volume("volMusic"), 0);
  EXPECT_GT(game->TimesHeard("sfx_tap"), ticks);
  Tap("UISettings/button_close");
  EXPECT_FALSE(game->Shows("UISettings"));
}

TEST_F(Settings, TheLinksOpenTheirPagesAndTheLanguageIsFixed) {
  Begin();
  Tap("button_settings");
  EXPECT_FALSE(game->Widget("language/button_normal").tappable);
  for (const char* row : {"support/button_normal", "agb/button_normal", "privacy/button_normal"}) Tap(row);
  EXPECT_THAT(links, ElementsAre(EndsWith("/support"), EndsWith("/terms"), EndsWith("/privacy")));
  EXPECT_EQ(Stored().GetInt("setting_music"), 1);
}

class RatingDialog : public TapThrough {
 protected:
  /// Three runs may ask, each as soon as it can.
  RatingDialog() {
    Edit(kGlobal, "  - {waffle: 1}", "  - {}\n  - {}\n  - {}");
    Edit(kGlobal, "feedbackDialogDelay: 20", "feedbackDialogDelay: 2");
  }

  bool IsAskedInANewRun() {
    Begin();
    // Three seconds outlast the delay, which the constructor cut to 2.
    Pass(3);
    return game->Shows("UIFeedback");
  }
};

TEST_F(RatingDialog, ComesBackWhenDeclinedButNotOnceRated) {
  ASSERT_TRUE(IsAskedInANewRun());
  Tap("page1/button_next_page");
  EXPECT_FALSE(game->Shows("page1"));
  // Going on past both pages without rating or writing counts as declining: no link opens, and the
  // next run asks again.
  Tap("page2/button_next_page");
  EXPECT_FALSE(game->Shows("UIFeedback"));
  EXPECT_THAT(links, IsEmpty());

  ASSERT_TRUE(IsAskedInANewRun());
  Tap("button_rate");
  EXPECT_FALSE(game->Shows("UIFeedback"));
  EXPECT_THAT(links, ElementsAre("market://details?id=" + Application::Identifier()));
  EXPECT_EQ(Stored().GetInt("feedbackShowCount"), 2);
  EXPECT_EQ(Stored().GetString("feedbackVersion"), Application::Version());
  // The edited list would allow a third question, so its absence comes from the rating.
  EXPECT_FALSE(IsAskedInANewRun());
}

TEST_F(RatingDialog, AMailEndsItToo) {
  ASSERT_TRUE(IsAskedInANewRun());
  Tap("button_next_page");
  Tap("button_mail");
  EXPECT_THAT(links, ElementsAre(AllOf(StartsWith("mailto:feedback@example.org?"), HasSubstr("Pomvel%20Rails"))));
  EXPECT_FALSE(game->Shows("UIFeedback"));
  EXPECT_FALSE(IsAskedInANewRun());
}

}  // namespace
}  // namespace pomvel::game

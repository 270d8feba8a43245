/*
 * Runs the premium shop inside a whole game that starts with 10 cash. The tests follow a shortage
 * to its popup, the hourly video across a restart, and a bought time package through stock,
 * booster, messages and analytics.
 */
#include "game/model/economy/game_resources.h"
#include "game/model/economy/premium_shop.h"
#include "game/model/progress/boosters.h"
#include "game/ui/screens/ui_missing_currency.h"
#include "kit/core/qn_messenger.h"
#include "services/ads/house_video.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

class Premium : public RunningGame {
 protected:
  Premium() {
    Play();
    game->RunFrame();
  }

  static bool IsAskedForMore() { return IsShowing(Context().UIMissingCurrency); }
};

// Only missing premium currency opens this popup. A lack of coins is refused silently, and 10.5 is
// just over the 10 in stock.
TEST_F(Premium, AShortageOpensThePopup) {
  GameResources& resources = *Context().Resources;
  EXPECT_TRUE(resources.CheckPremium(10));
  EXPECT_FALSE(resources.CheckCurrencyPopup({{"coin", 1e6}}));
  EXPECT_FALSE(IsAskedForMore());
  EXPECT_FALSE(resources.CheckPremium(10.5));
  EXPECT_TRUE(IsAskedForMore());
  EXPECT_TRUE(resources.CheckCurrencyPopup({{"coin", 1}, {"cash", 1}}));
}

// The video is closed at once and the game restarted 3599 s later, which leaves 1 s of the hour.
// Until it has passed, a request must not start a video.
TEST_F(Premium, TheWaitForTheNextVideoStartsWithTheRequestAndRunsWhileTheGameIsClosed) {
  Context().PremiumShop->WatchVideoForPremium();
  HouseVideo::Get().Close();
  Play(3599);
  game->RunFrame();
  PremiumShop& shop = *Context().PremiumShop;
  EXPECT_EQ(shop.NextVideoForPremium(), 1);
  shop.WatchVideoForPremium();
  EXPECT_FALSE(HouseVideo::Get().IsPlaying());

  game->Skip(1);
  shop.WatchVideoForPremium();
  EXPECT_TRUE(HouseVideo::Get().IsPlaying());
}

// The first package costs 8 of the 10 cash, so the second is refused and asks for more. The hour
// yields 7200 coins because the booster doubles it, yet the booster keeps its 1800 s. One
// analytics event shows that the refused purchase is not reported.
TEST_F(Premium, APackageForwardsTimeKeepsTheBoosterAndTellsItsGain) {
  const auto received = std::make_shared<Amounts>();
  QNMessenger::AddListener<std::string, double>(
      "resourceReceivedPremiumShop", Context().Object(),
      [=](const std::string& id, double amount) { (*received)[id] += amount; });
  Context().Boosters->ExtendBooster(Now(), "coins");
  for (int purchase = 0; purchase < 2; ++purchase) {
    Context().PremiumShop->BuyFastForwardPackage("hour");
    Pass(1);
  }
  EXPECT_EQ(Stock("cash"), 2);
  EXPECT_TRUE(IsAskedForMore());
  EXPECT_NEAR((*received)["coin"], 2 * 3600, 90);
  EXPECT_NEAR(Context().Boosters->GetTimeUntilBoosterExpires("coins", Now()), 1800, 12);
  EXPECT_THAT(
      Events("game-analytics", "resource"),
      testing::ElementsAre(testing::MatchesRegex(
          "resource .flow:sink,currency:cash,amount:8(.0)?,itemType:PremiumShop,itemId:fastForwardPackages_Hour.")));
}

}  // namespace
}  // namespace pomvel::game

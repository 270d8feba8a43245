/*
 * Runs house videos through two layers: RewardedAds, which pays the player for a placement, and
 * the Ads object of a test scene, which settles promises and locks the screen. Time is moved by
 * Pass, and a video is either left to run out or closed by hand. Outcome then tells what became of
 * a promise, and the event logs tell what was reported.
 */
#include "game/app/rewarded_ads.h"

#include "game/app/ads.h"
#include "game/model/progress/boosters.h"
#include "services/ads/house_video.h"
#include "tests/support/running_game.h"

namespace pomvel::game {
namespace {

using testing::ElementsAre;

/// What has become of a promise so far.
std::string Outcome(const Promise& promise) {
  // Shared ownership is needed because the handlers may run long after this function has returned,
  // when a pending promise is settled at last.
  const auto outcome = std::make_shared<std::string>("pending");
  promise.Then([outcome] { *outcome = "resolved"; }).Catch([outcome](const Error& error) { *outcome = error.what(); });
  return *outcome;
}

class RewardedVideos : public RunningGame {
 protected:
  RewardedVideos() {
    Play();
    game->RunFrame();
  }

  static Promise Request(const std::string& placement) { return Context().RewardedAds->ShowRewardVideo(placement); }
  void Watch(const std::string& placement) {
    Request(placement);
    Pass(HouseVideo::kSeconds + 0.5);
  }
};

// The closed video pays nothing and leaves its promise pending; it is the next request that
// rejects it. Cash goes from 10 to 15 for the one watched to the end.
TEST_F(RewardedVideos, PayWhenWatchedToTheEndAndNotWhenClosedEarly) {
  ASSERT_TRUE(Context().RewardedAds->IsPlacementReady("any"));
  const Promise closed = Request("RewardedVideoPremium");
  Pass(4);
  EXPECT_FALSE(Context().RewardedAds->IsPlacementReady("any"));
  HouseVideo::Get().Close();
  Pass(4);
  EXPECT_EQ(Stock("cash"), 10);
  EXPECT_EQ(Outcome(closed), "pending");

  Watch("RewardedVideoPremium");
  EXPECT_EQ(Stock("cash"), 15);
  EXPECT_EQ(Outcome(closed), "new ad request rejected the current request");
  EXPECT_THAT(Events("game-analytics", "resource"),
              ElementsAre(testing::MatchesRegex(
                  "resource .flow:source,currency:cash,amount:5(.0)?,itemType:Ads,itemId:PremiumVideo.")));
  EXPECT_THAT(Events("attribution"), ElementsAre(testing::StartsWith("ad_view {revenue:RewardedVideoPremium,")));
}

TEST_F(RewardedVideos, PayEachPlacementItsOwnRewardAndAllCount) {
  Boosters& boosters = *Context().Boosters;
  Watch("RewardedVideoCoinBoost");
  EXPECT_NEAR(boosters.GetTimeUntilBoosterExpires("coins", Now()), 1800, 1);
  Watch("RewardedVideoSpeedBoost");
  EXPECT_EQ(boosters.GetOrCreateBooster("speed").charges, 1);

  Find("bakery").DoUnlock(false);
  const double eggs = Context().TotalProduction->Get("egg");
  Watch("RewardedVideoTimewarp");
  EXPECT_NEAR(Context().TotalProduction->Get("egg") - eggs, 600, 20);

  Watch("RewardedVideoIdleCash");
  Watch("unknown");
  EXPECT_EQ(Stock("cash"), 10);
  // Five videos were watched, and the one for an unknown placement counts like the others although
  // it pays no cash.
  EXPECT_THAT(Events("funnel-analytics"), testing::Contains("B_111_video_reward {}").Times(5));
}

TEST_F(RewardedVideos, PayOnceHoweverOftenTheServiceIsListenedTo) {
  Context().RewardedAds->testMode = true;
  const Promise request = Request("RewardedVideoPremium");
  // Test mode pays 5 at once, before any time passes. Loading again must not lead to a double
  // payment: six seconds later the stock is 20, not 25.
  EXPECT_EQ(Stock("cash"), 15);
  Context().RewardedAds->CreateAndLoadRewardedAd("RewardedVideoPremium");
  Pass(6);
  EXPECT_EQ(Stock("cash"), 20);
  Context().RewardedAds->HandleUserEarnedReward();
  EXPECT_EQ(Outcome(request), "resolved");
}

class AdTestScene : public RunningGame {
 protected:
  AdTestScene() {
    // The scene is chosen before Open, so that the game is opened with it.
    options.scene = "ads-test";
    Open();
    Pass(1);
  }

  static bool IsLocked() { return Ads::Instance()->LockOverlay->IsActive(); }
};

TEST_F(AdTestScene, ItsButtonsShowVideos) {
  game->TapWidget("button_video_1");
  EXPECT_TRUE(IsLocked());
  Pass(6);
  game->TapWidget("button_video_2");
  HouseVideo::Get().Close();
  EXPECT_FALSE(IsLocked());
  EXPECT_THAT(Events("engine-analytics"),
              ElementsAre("video {placementId:rewardedVideo}", "ad_complete {rewarded:true}",
                          "video {placementId:rewardedVideoZone}", "ad_skip {rewarded:true}"));
}

TEST_F(AdTestScene, EveryRequestIsSettled) {
  const auto request = [](const char* placement) { return Ads::Instance()->ShowRewardVideo(placement); };
  const Promise watched = request("a");
  Pass(6);
  EXPECT_EQ(Outcome(watched), "resolved");

  const Promise skipped = request("a");
  HouseVideo::Get().Close();
  // Unlike with RewardedAds above, closing the video rejects the promise right away.
  EXPECT_EQ(Outcome(skipped), "Ad not finished");
  EXPECT_EQ(Outcome(request("")), "no ad");

  // A paused video does not end, so the second promise is left to the timeout, which falls between
  // 29 and 31 seconds.
  HouseVideo::Get().SetPaused(true);
  const Promise replaced = request("a");
  const Promise stuck = request("b");
  Pass(29);
  EXPECT_EQ(Outcome(replaced), "new ad request rejected the current request");
  EXPECT_TRUE(IsLocked());
  Pass(2);
  EXPECT_EQ(Outcome(stuck), "Ad timeout");
  EXPECT_FALSE(IsLocked());
}

}  // namespace
}  // namespace pomvel::game

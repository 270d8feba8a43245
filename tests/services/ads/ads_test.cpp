/*
 * Plays rewarded videos against a clock that moves when a test advances it, and checks the order
 * of the signals and results. The fixture connects its listeners before it initializes the
 * mediation, and joins what they hear into one string, so a repeated or misplaced signal shows up.
 * Initialization completes at a later advance, which is why showings before the first one fail.
 */
#include <gmock/gmock.h>

#include "services/ads/ad_mediation.h"
#include "services/ads/house_video.h"
#include "services/ads/monetization.h"
#include "tests/support/test_services.h"

namespace pomvel {
namespace {

class AdsTest : public testing::Test {
 protected:
  AdsTest() {
    ads.RewardedVideoOpened.Connect([this] { heard += "opened "; });
    ads.RewardedVideoRewarded.Connect([this](const AdPlacement& placement) { heard += placement.name + " "; });
    ads.RewardedVideoClosed.Connect([this] { heard += "closed "; });
    ads.RewardedVideoShowFailed.Connect([this](const AdError&) { heard += "failed "; });
    ads.Initialize();
  }

  TestServices services;
  AdMediation& ads = AdMediation::Get();
  HouseVideo& video = HouseVideo::Get();
  std::string heard;
};

TEST_F(AdsTest, FiveSecondsOfWatchingEarnOneReward) {
  services.Advance();
  ads.ShowRewardedVideo("gift");
  EXPECT_EQ(video.SecondsLeft(), 5);
  services.Advance(4.5f);
  ads.OnApplicationPause(true);
  services.Advance(60);
  // Half a second is left and is reported as 1, so the remainder is rounded up. The minute spent
  // paused doesn't count; the next half second completes the five.
  EXPECT_EQ(video.SecondsLeft(), 1);
  EXPECT_EQ(heard, "opened ");

  ads.OnApplicationPause(false);
  services.Advance(0.5f);
  video.Close();
  services.Advance(60);
  EXPECT_EQ(heard, "opened gift closed ");
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(AdsTest, ClosingEarlyEarnsNothingAndTheNextVideoStartsAfresh) {
  services.Advance();
  ads.ShowRewardedVideo("gift");
  services.Advance(4.9f);
  video.Close();
  ads.ShowRewardedVideo("gift");
  // Had the first video's 4.9 seconds been carried over, this second would have earned the reward.
  services.Advance(1);
  EXPECT_EQ(heard, "opened closed opened ");
}

TEST_F(AdsTest, ShowingFailsBeforeTheServiceIsUpAndDuringAnotherVideo) {
  ads.ShowRewardedVideo("early");
  services.Advance();
  ads.ShowRewardedVideo("first");
  // The refused showing leaves the first one running, which still earns its reward.
  ads.ShowRewardedVideo("second");
  services.Advance(5);
  EXPECT_EQ(heard, "failed opened failed first closed ");
}

TEST_F(AdsTest, MonetizationReportsHowEachShowingEnded) {
  using enum Monetization::ShowResult;
  Monetization& monetization = Monetization::Get();
  std::vector<Monetization::ShowResult> results;
  const auto show = [&] { monetization.Show("gift", [&](auto result) { results.push_back(result); }); };
  monetization.Initialize("1234567", false);
  show();
  services.Advance();
  show();
  // While a video is showing, no other is ready. Closing it early turns the result into
  // `kSkipped`.
  EXPECT_FALSE(monetization.IsReady("gift"));
  video.Close();
  show();
  services.Advance(5);
  EXPECT_THAT(results, testing::ElementsAre(kFailed, kSkipped, kFinished));
}

}  // namespace
}  // namespace pomvel

/*
 * Asks the ad service for rewarded videos and pays the player when it reports a reward. A request
 * stores its placement and renews the single promise before the video is shown. The reward event
 * then pays for the stored placement, not for the one it names. The payout finds the placement in
 * a table of functions, which reach the game's model and screens through `Global`, and then counts
 * the video for the funnel.
 */
#include "game/app/rewarded_ads.h"

#include "game/app/app.h"
#include "game/app/attribution_events.h"
#include "game/app/global.h"
#include "game/app/trackable_events.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/boosters.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_boosters.h"
#include "kit/core/qn_messenger.h"
#include "services/ads/ad_mediation.h"
#include "services/analytics/game_analytics.h"

namespace pomvel::game {
namespace {

void PayPremium(const Global& global) {
  const GlobalConfig& config = WFConfig::Instance().Global;
  const double reward = config.premiumShopAdPremiumReward;
  global.MetaStorage->Inc(global.GameTime->CurrentTime, config.premiumResource, reward);
  // The save follows the increment directly, so the reward is already part of the state being
  // saved when analytics and listeners hear of it.
  App::Instance()->SaveAtOnce();
  GameAnalytics::ResourceEvent(GameAnalytics::Flow::kSource, config.premiumResource, static_cast<float>(reward), "Ads",
                               "PremiumVideo");
  QNMessenger::Broadcast("resourceReceivedPremiumShop", config.premiumResource, reward);
}

void PayTimeWarp(const Global& global) { global.UIBoosters->DoTimeWarp(); }

void PayCoinBoost(const Global& global) {
  // The booster is taken from the level that is current when the reward arrives, which need not be
  // the one that was current when the video was asked for.
  global.Boosters->ExtendBooster(global.GameTime->CurrentTime, WFConfig::Instance().CurrentLevel->uiBoosterCoins);
  global.UIBoosters->UpdateUIButtonBoosters();
}

void PaySpeedBoost(const Global& global) {
  global.Boosters->ExtendBooster(global.GameTime->CurrentTime, WFConfig::Instance().CurrentLevel->uiBoosterSpeed);
}

/// "RewardedVideoIdleCash" is missing because its popup pays for itself.
constexpr std::pair<std::string_view, void (*)(const Global&)> kPayouts[] = {
    {"RewardedVideoTimewarp", PayTimeWarp},
    {"RewardedVideoCoinBoost", PayCoinBoost},
    {"RewardedVideoSpeedBoost", PaySpeedBoost},
    {"RewardedVideoPremium", PayPremium},
};

}  // namespace

void RewardedAds::OnStart() {
  // A test mode set before the start ends here, so requests go to the service unless something
  // sets it again.
  testMode = false;
  AdMediation::Get().Initialize();
}

void RewardedAds::OnEnable() {
  ListenToVideos();
  AdMediation& ads = AdMediation::Get();
  ads.DemandOnlyOpened.Connect(*this, RewardedVideoAdOpenedDemandOnlyEvent);
  ads.DemandOnlyClosed.Connect(*this, RewardedVideoAdClosedDemandOnlyEvent);
  ads.DemandOnlyLoaded.Connect(*this, RewardedVideoAdLoadedDemandOnlyEvent);
  ads.DemandOnlyRewarded.Connect(*this, RewardedVideoAdRewardedDemandOnlyEvent);
  ads.DemandOnlyClicked.Connect(*this, RewardedVideoAdClickedDemandOnlyEvent);
  ads.DemandOnlyShowFailed.Connect(*this, RewardedVideoAdShowFailedDemandOnlyEvent);
  ads.DemandOnlyLoadFailed.Connect(*this, RewardedVideoAdLoadFailedDemandOnlyEvent);
  ads.ImpressionSuccess.Connect(*this, ImpressionSuccessEvent);
}

// Listening twice would pay twice, so each handler replaces the one before it.
void RewardedAds::ListenToVideos() {
  const auto listen = [this](auto& signal, auto handler) {
    signal.Disconnect(*this);
    signal.Connect(*this, handler);
  };
  AdMediation& ads = AdMediation::Get();
  listen(ads.RewardedVideoOpened, RewardedVideoAdOpenedEvent);
  listen(ads.RewardedVideoClosed, RewardedVideoAdClosedEvent);
  listen(ads.RewardedVideoAvailabilityChanged, RewardedVideoAvailabilityChangedEvent);
  listen(ads.RewardedVideoStarted, RewardedVideoAdStartedEvent);
  listen(ads.RewardedVideoEnded, RewardedVideoAdEndedEvent);
  listen(ads.RewardedVideoShowFailed, RewardedVideoAdShowFailedEvent);
  listen(ads.RewardedVideoClicked, RewardedVideoAdClickedEvent);
  // The reward handler is a method of this class and reads the stored placement, so it is wrapped
  // in a lambda that carries `this`.
  listen(ads.RewardedVideoRewarded, [this](const AdPlacement& placement) { RewardedVideoAdRewardedEvent(placement); });
}

void RewardedAds::OnPause(bool isPaused) {
  Note("OnApplicationPause", isPaused);
  AdMediation::Get().OnApplicationPause(isPaused);
}

Promise RewardedAds::ShowRewardVideo(const std::string& placementId) {
  Log::Info("ShowRewardVideo");
  // This must be set before the video is shown, because the reward event reads it to know what to
  // pay.
  _currentPlacementId = placementId;
  if (rewardRequest.IsPending()) Log::Info("Reward Request is not equals null");
  // A request that is still pending is rejected here, before the new video is asked for.
  const Promise request = rewardRequest.Renew();
  if (testMode) {
    // In test mode the payout has finished before the caller holds the promise.
    PayoutReward(placementId);
  } else {
    AdMediation::Get().ShowRewardedVideo(placementId);
  }
  return request;
}

bool RewardedAds::IsPlacementReady(std::string_view /*placementId*/) const {
  return testMode || AdMediation::Get().IsRewardedVideoAvailable();
}

void RewardedAds::CreateAndLoadRewardedAd(const std::string& placementId) {
  ListenToVideos();
  AdMediation::Get().ShowRewardedVideo(placementId);
}

void RewardedAds::PayoutReward(std::string_view placementId) {
  for (const auto& [placement, pay] : kPayouts) {
    if (placement == placementId) pay(*Global::Instance());
  }
  // This stands outside the loop so that "RewardedVideoIdleCash", which has no row in the table,
  // still counts as a watched video.
  TrackableEvents::Instance()->TrackRewardedVideo();
}

void RewardedAds::RewardedVideoAdRewardedEvent(const AdPlacement& placement) {
  Note(__func__, placement.rewardAmount, placement.rewardName);
  // The service's own placement goes only to the log and to attribution. The amount it carries
  // does not affect what the player gets.
  PayoutReward(_currentPlacementId);
  AttributionEvents::Instance()->AdView(placement.name, _currentPlacementId, placement.ToString());
}

void RewardedAds::HandleUserEarnedReward() {
  // Paying comes first, so that callbacks of the promise find the reward already given. With no
  // request pending, the player is still paid and the resolve does nothing.
  PayoutReward(_currentPlacementId);
  rewardRequest.Resolve();
}

}  // namespace pomvel::game

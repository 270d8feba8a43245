#include "game/app/rewarded_ads.h"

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

std::string Describe(const auto& value) { return ToText(value); }
std::string Describe(const AdError& error) { return Format("{0} {1}", error.code, error.description); }
std::string Describe(const AdPlacement& placement) { return placement.rewardName; }

/// A handler that logs the event's name and values, and does nothing else.
auto LogAs(std::string name) {
  return [name](const auto&... values) { Log::Info((name + ... + (" " + Describe(values)))); };
}

void PayPremium(const Global& global) {
  const GlobalConfig& config = WFConfig::Instance().Global;
  const double reward = config.premiumShopAdPremiumReward;
  global.MetaStorage->Inc(global.GameTime->CurrentTime, config.premiumResource, reward);
  GameAnalytics::ResourceEvent(GameAnalytics::Flow::kSource, config.premiumResource, static_cast<float>(reward), "Ads",
                               "PremiumVideo");
  QNMessenger::Broadcast("resourceReceivedPremiumShop", config.premiumResource, reward);
}

void PayTimeWarp(const Global& global) { global.UIBoosters->DoTimeWarp(); }

void PayCoinBoost(const Global& global) {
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
  testMode = false;
  AdMediation::Get().Initialize();
}

void RewardedAds::OnEnable() {
  ListenToVideos();
  AdMediation& ads = AdMediation::Get();
  ads.DemandOnlyOpened.Connect(*this, LogAs("RewardedVideoAdOpenedDemandOnlyEvent"));
  ads.DemandOnlyClosed.Connect(*this, LogAs("RewardedVideoAdClosedDemandOnlyEvent"));
  ads.DemandOnlyLoaded.Connect(*this, LogAs("RewardedVideoAdLoadedDemandOnlyEvent"));
  ads.DemandOnlyRewarded.Connect(*this, LogAs("RewardedVideoAdRewardedDemandOnlyEvent"));
  ads.DemandOnlyClicked.Connect(*this, LogAs("RewardedVideoAdClickedDemandOnlyEvent"));
  ads.DemandOnlyShowFailed.Connect(*this, LogAs("RewardedVideoAdShowFailedDemandOnlyEvent"));
  ads.DemandOnlyLoadFailed.Connect(*this, LogAs("RewardedVideoAdLoadFailedDemandOnlyEvent"));
  ads.ImpressionSuccess.Connect(*this, [](const AdImpression& impression) {
    LogAs("ImpressionSuccessEvent")(impression);
    LogAs("ImpressionSuccessEvent")(impression.AllData());
  });
}

// Listening twice would pay twice, so each handler replaces the one before it.
void RewardedAds::ListenToVideos() {
  const auto listen = [this](auto& signal, auto handler) {
    signal.Disconnect(*this);
    signal.Connect(*this, handler);
  };
  AdMediation& ads = AdMediation::Get();
  listen(ads.RewardedVideoOpened, LogAs("RewardedVideoAdOpenedEvent"));
  listen(ads.RewardedVideoClosed, LogAs("RewardedVideoAdClosedEvent"));
  listen(ads.RewardedVideoAvailabilityChanged, LogAs("RewardedVideoAvailabilityChangedEvent"));
  listen(ads.RewardedVideoStarted, LogAs("RewardedVideoAdStartedEvent"));
  listen(ads.RewardedVideoEnded, LogAs("RewardedVideoAdEndedEvent"));
  listen(ads.RewardedVideoShowFailed, LogAs("RewardedVideoAdShowFailedEvent"));
  listen(ads.RewardedVideoClicked, LogAs("RewardedVideoAdClickedEvent"));
  listen(ads.RewardedVideoRewarded, [this](const AdPlacement& placement) { RewardedVideoAdRewardedEvent(placement); });
}

void RewardedAds::OnPause(bool isPaused) {
  LogAs("OnApplicationPause")(isPaused);
  AdMediation::Get().OnApplicationPause(isPaused);
}

Promise RewardedAds::ShowRewardVideo(const std::string& placementId) {
  Log::Info("ShowRewardVideo");
  _currentPlacementId = placementId;
  if (rewardRequest.IsPending()) Log::Info("Reward Request is not equals null");
  const Promise request = rewardRequest.Renew();
  if (testMode) {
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
  TrackableEvents::Instance()->TrackRewardedVideo();
}

void RewardedAds::RewardedVideoAdRewardedEvent(const AdPlacement& placement) {
  LogAs("RewardedVideoAdRewardedEvent")(placement.rewardAmount, placement.rewardName);
  PayoutReward(_currentPlacementId);
  AttributionEvents::Instance()->AdView(placement.name, _currentPlacementId, placement.ToString());
}

void RewardedAds::HandleUserEarnedReward() {
  PayoutReward(_currentPlacementId);
  rewardRequest.Resolve();
}

}  // namespace pomvel::game

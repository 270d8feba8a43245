/*
 * Carries a request for a rewarded video from the overlay to a settled promise. ShowRewardVideo
 * starts two routines that race: WaitForAd polls the placement and shows its video, while
 * CoroMaxTimeout gives up after the configured time. The request is settled through the one
 * `rewardRequest`, and each way out takes the overlay down first.
 */
#include "game/app/ads.h"

#include "engine/base/format.h"
#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "services/analytics/engine_analytics.h"
#include "services/system/application.h"

namespace pomvel::game {

void Ads::Init() {
  const GlobalConfig& config = WFConfig::Instance().Global;
  Monetization& service = Monetization::Get();
  // Any platform but iOS gets the Android id.
  service.Initialize(Application::RuntimePlatform() == Platform::kIos ? config.adGameIdiOS : config.adGameIdAdroid,
                     false);
  service.ContentReady.Connect(*this, [](const std::string& placement) {
    Log::Info(Format("ContentReady {0} {1}", Monetization::Get(), placement));
  });
  service.ContentStateChanged.Connect(*this, [](const std::string& placement, auto previous, auto next) {
    Log::Info(Format("ContentStateChanged {0} {1} {2} {3}", Monetization::Get(), placement, previous, next));
  });
}

Promise Ads::ShowRewardVideo(const std::string& placementId) {
  EngineAnalytics::CustomEvent("video", {{"placementId", placementId}});
  const Promise request = rewardRequest.Renew();
  LockOverlay->SetActive(true);
  // Routines left from an earlier request would otherwise act on the new one, for instance by
  // timing it out early.
  StopAllRoutines();
  StartRoutine(CoroMaxTimeout(WFConfig::Instance().Global.maxAdSafetyTimeout));
  StartRoutine(WaitForAd(placementId));
  return request;
}

// The id is taken by value, since the routine runs on after ShowRewardVideo has returned. The loop
// has no limit of its own and relies on the timeout.
Routine Ads::WaitForAd(std::string placementId) {
  while (!IsPlacementReady(placementId)) {
    Log::Info("WaitForAd: not ready");
    co_await NextFrame{};
  }
  if (Monetization::Get().HoldsVideo(placementId)) {
    Log::Info("WaitForAd: ad finished");
    Monetization::Get().Show(placementId, [self = Ref(this)](Monetization::ShowResult result) {
      if (self) self->AdFinished(result);
    });
  } else {
    Log::Info("WaitForAd: no ad");
    LockOverlay->SetActive(false);
    rewardRequest.Reject("no ad");
  }
}

void Ads::AdFinished(Monetization::ShowResult result) {
  Log::Info(Format("AdFinished {0}", result));
  LockOverlay->SetActive(false);
  if (result == Monetization::ShowResult::kFinished) {
    EngineAnalytics::AdComplete(true);
    rewardRequest.Resolve();
    return;
  }
  if (result == Monetization::ShowResult::kSkipped) EngineAnalytics::AdSkip(true);
  rewardRequest.Reject("Ad not finished");
}

Routine Ads::CoroMaxTimeout(float timeout) {
  co_await Seconds{timeout};
  LockOverlay->SetActive(false);
  // Ends a WaitForAd that is still polling, which might otherwise show a video for a rejected
  // request.
  StopAllRoutines();
  rewardRequest.Reject("Ad timeout");
}

Routine Ads::CoroDummyAd() {
  EngineAnalytics::AdStart(true);
  Global::Instance()->ShowInfo("VideoAd");
  co_await Seconds{1};
  Global::Instance()->ShowInfo("VideoAd done");
  LockOverlay->SetActive(false);
  // Has to be asked before Resolve, which settles the request.
  if (rewardRequest.IsPending()) EngineAnalytics::AdComplete(true);
  rewardRequest.Resolve();
}

}  // namespace pomvel::game

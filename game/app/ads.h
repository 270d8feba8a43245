#pragma once

#include <string>

#include "game/app/reward_request.h"
#include "kit/core/qn_singleton.h"
#include "services/ads/monetization.h"

namespace pomvel::game {

/// A second way to rewarded videos, which only the ad test scene takes. Every request ends in its promise being
/// settled: resolved when the video was watched, and otherwise rejected with the reason.
class Ads final : public QNSingletonManuallyCreated<Ads> {
 public:
  /// Shown from a request to its end.
  Ref<SceneObject> LockOverlay;

  void Init();
  bool IsPlacementReady(const std::string& placementId) const { return Monetization::Get().IsReady(placementId); }
  Promise ShowRewardVideo(const std::string& placementId);
  void AdFinished(Monetization::ShowResult result);

  Routine WaitForAd(std::string placementId);
  Routine CoroMaxTimeout(float timeout);
  /// Two messages in the info popup, in place of a video.
  Routine CoroDummyAd();

 private:
  RewardRequest rewardRequest;
};

}  // namespace pomvel::game

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_behaviour.h"
#include "game/app/ad_event_log.h"
#include "game/app/reward_request.h"

namespace pomvel::game {

/// Shows rewarded videos, and pays for the placement asked for last when the service says that one was watched.
class RewardedAds final : public SceneBehaviour, public AdEventLog {
 public:
  /// Every placement is ready and pays at once. Cleared at the start.
  bool testMode = false;

  /// The reward does not come through the promise: it stays pending until the next request rejects it.
  Promise ShowRewardVideo(const std::string& placementId);
  /// The service has one video for all placements.
  bool IsPlacementReady(std::string_view placementId) const;
  /// An unknown placement pays nothing, but counts as a video watched.
  static void PayoutReward(std::string_view placementId);

  /// Listens to the service's video events anew, and shows a video.
  void CreateAndLoadRewardedAd(const std::string& placementId);
  /// For a service that reports the reward of a request: pays, and resolves its promise.
  void HandleUserEarnedReward();

  void OnEnable() override;
  void OnStart() override;
  void OnPause(bool isPaused) override;

 private:
  void ListenToVideos();
  void RewardedVideoAdRewardedEvent(const AdPlacement& placement);

  RewardRequest rewardRequest;
  std::string _currentPlacementId;
};

}  // namespace pomvel::game

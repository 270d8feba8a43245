#pragma once

#include <string>

#include "engine/base/signal.h"
#include "services/service.h"

namespace pomvel {

struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;

  std::string ToString() const;
};

struct AdError {
  int code = 0;
  std::string description;
};

struct AdImpression {
  std::string network;
  std::string placement;

  std::string ToString() const;
  /// As JSON.
  std::string AllData() const;
};

/// Rewarded videos by placement, served by the house video. One showing raises, in this order: availability (false),
/// opened, started, impression; if watched to the end, ended and rewarded; then closed and availability (true).
class AdMediation : public Service<AdMediation> {
 public:
  Signal<bool> RewardedVideoAvailabilityChanged;
  Signal<> RewardedVideoOpened;
  Signal<> RewardedVideoStarted;
  Signal<> RewardedVideoEnded;
  Signal<const AdPlacement&> RewardedVideoRewarded;
  Signal<> RewardedVideoClosed;
  Signal<const AdError&> RewardedVideoShowFailed;
  Signal<const AdImpression&> ImpressionSuccess;

  // The house video links to nothing and has no networks to ask one by one ("demand only"), so it never raises these.
  Signal<const AdPlacement&> RewardedVideoClicked;
  Signal<const std::string&> DemandOnlyLoaded;
  Signal<const std::string&> DemandOnlyOpened;
  Signal<const std::string&> DemandOnlyClicked;
  Signal<const std::string&> DemandOnlyRewarded;
  Signal<const std::string&> DemandOnlyClosed;
  Signal<const std::string&, const AdError&> DemandOnlyLoadFailed;
  Signal<const std::string&, const AdError&> DemandOnlyShowFailed;

  /// Videos become available at the next poll.
  void Initialize();

  bool IsRewardedVideoAvailable() const;
  /// Raises `RewardedVideoShowFailed` when none is available.
  void ShowRewardedVideo(const std::string& placement);

  /// A paused video stands still.
  void OnApplicationPause(bool isPaused);

 private:
  void OnVideoEnd(const std::string& placement, bool wasWatchedToTheEnd);

  bool isInitialized_ = false;
};

}  // namespace pomvel

/*
 * Offers the house video as a rewarded ad and turns its one end callback into a series of signals.
 * `Initialize` only posts the change, so a showing asked for before that answer arrives fails. A
 * showing also needs the house video to be idle; its end comes back through `OnVideoEnd`.
 */
#include "services/ads/ad_mediation.h"

#include <fmt/format.h>

#include "services/ads/house_video.h"
#include "services/analytics/journal.h"
#include "services/records/json.h"
#include "services/system/answers.h"

namespace pomvel {
namespace {

constexpr std::string_view kService = "ad-mediation";
constexpr int kNoVideoAvailable = 1;

}  // namespace

std::string AdPlacement::ToString() const { return fmt::format("{} ({} {})", name, rewardAmount, rewardName); }

std::string AdImpression::ToString() const { return fmt::format("{} from {}", placement, network); }

std::string AdImpression::AllData() const {
  return ToJson(EventParams{{"network", network}, {"placement", placement}});
}

void AdMediation::Initialize() {
  Answers::Get().Post([this] {
    // The exchange lets only the first answer raise the signal, even after several calls, and sets
    // the flag before availability is worked out.
    if (!std::exchange(isInitialized_, true)) RewardedVideoAvailabilityChanged.Emit(IsRewardedVideoAvailable());
  });
}

bool AdMediation::IsRewardedVideoAvailable() const { return isInitialized_ && !HouseVideo::Get().IsPlaying(); }

void AdMediation::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable()) return RewardedVideoShowFailed.Emit({kNoVideoAvailable, "no video is available"});
  Journal::Get().Write(kService, "show", {{"placement", placement}});
  // Playing starts before the signals, so their listeners already find the video unavailable. The
  // placement is captured by copy because the callback outlives this call.
  HouseVideo::Get().Play([this, placement](bool wasWatchedToTheEnd) { OnVideoEnd(placement, wasWatchedToTheEnd); });
  RewardedVideoAvailabilityChanged.Emit(false);
  RewardedVideoOpened.Emit();
  RewardedVideoStarted.Emit();
  ImpressionSuccess.Emit({"house", placement});
}

void AdMediation::OnApplicationPause(bool isPaused) { HouseVideo::Get().SetPaused(isPaused); }

void AdMediation::OnVideoEnd(const std::string& placement, bool wasWatchedToTheEnd) {
  Journal::Get().Write(kService, wasWatchedToTheEnd ? "rewarded" : "closed_early", {{"placement", placement}});
  if (wasWatchedToTheEnd) {
    RewardedVideoEnded.Emit();
    RewardedVideoRewarded.Emit({placement, "reward", 1});
  }
  RewardedVideoClosed.Emit();
  // The house video drops its callback before calling it, so this is true unless a listener has
  // started another video meanwhile.
  RewardedVideoAvailabilityChanged.Emit(IsRewardedVideoAvailable());
}

}  // namespace pomvel

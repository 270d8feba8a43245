/*
 * Shows the shared house video for a named placement and hands the result to a callback. `Show`
 * either posts a failure or starts the video; when that ends, the placement's signals are raised
 * first and the result follows.
 */
#include "services/ads/monetization.h"

#include "services/ads/house_video.h"
#include "services/analytics/journal.h"
#include "services/system/answers.h"

namespace pomvel {
namespace {

constexpr std::string_view kService = "monetization";

}  // namespace

void Monetization::Initialize(const std::string& gameId, bool isTestMode) {
  Journal::Get().Write(kService, "initialize", {{"gameId", gameId}, {"testMode", isTestMode}});
  Answers::Get().Post([this] { isInitialized_ = true; });
}

// The name plays no part: there is one video for all placements, and while `AdMediation` is
// showing it nothing is ready here either.
bool Monetization::IsReady(const std::string&) const { return isInitialized_ && !HouseVideo::Get().IsPlaying(); }

void Monetization::Show(const std::string& placement, std::function<void(ShowResult)> onFinish) {
  if (!IsReady(placement) || !HoldsVideo(placement)) {
    return Answers::Get().Post([onFinish] { onFinish(ShowResult::kFailed); });
  }
  Journal::Get().Write(kService, "show", {{"placement", placement}});
  HouseVideo::Get().Play([this, placement, onFinish](bool wasWatchedToTheEnd) {
    ContentStateChanged.Emit(placement, ContentState::kWaiting, ContentState::kReady);
    ContentReady.Emit(placement);
    onFinish(wasWatchedToTheEnd ? ShowResult::kFinished : ShowResult::kSkipped);
  });
  ContentStateChanged.Emit(placement, ContentState::kReady, ContentState::kWaiting);
}

}  // namespace pomvel

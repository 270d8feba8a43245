/*
 * Keeps the clock of a single video, where a stored end callback is what marks it as playing.
 */
#include "services/ads/house_video.h"

#include <algorithm>
#include <cmath>

namespace pomvel {

void HouseVideo::Play(std::function<void(bool)> onEnd) {
  if (IsPlaying()) throw InvalidOperationError("a video is playing already");
  onEnd_ = std::move(onEnd);
  elapsed_ = 0;
  Opened.Emit();
}

int HouseVideo::SecondsLeft() const { return static_cast<int>(std::ceil(kSeconds - elapsed_)); }

void HouseVideo::Advance(float seconds) {
  if (!IsPlaying() || isPaused_) return;
  // The cap makes the comparison below exact, however far the last step overshoots.
  elapsed_ = std::min(elapsed_ + seconds, kSeconds);
  if (elapsed_ == kSeconds) End(true);
}

void HouseVideo::End(bool wasWatchedToTheEnd) {
  if (!IsPlaying()) return;
  // Taken out before anything is raised, so that a listener or the callback itself can start the
  // next video without losing its callback.
  const auto onEnd = std::exchange(onEnd_, nullptr);
  Closed.Emit();
  Log::Guard([&] { onEnd(wasWatchedToTheEnd); });
}

}  // namespace pomvel

#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "services/service.h"

namespace pomvel {

/// The one video that both ad services show: its state and timing, without a picture. A view covers the game from
/// `Opened` to `Closed`, draws by `Elapsed()`, and wires its close button to `Close()`.
class HouseVideo : public Service<HouseVideo> {
 public:
  static constexpr float kSeconds = 5;

  Signal<> Opened;
  Signal<> Closed;

  /// `onEnd` is called once, just after `Closed`. Throws `InvalidOperationError` while a video is playing.
  void Play(std::function<void(bool wasWatchedToTheEnd)> onEnd);
  /// Ends it early.
  void Close() { End(false); }

  bool IsPlaying() const { return onEnd_ != nullptr; }
  float Elapsed() const { return elapsed_; }
  /// For the countdown: 5 at first, 1 at last.
  int SecondsLeft() const;

  void SetPaused(bool isPaused) { isPaused_ = isPaused; }
  void Advance(float seconds);

 private:
  void End(bool wasWatchedToTheEnd);

  std::function<void(bool)> onEnd_;
  float elapsed_ = 0;
  bool isPaused_ = false;
};

}  // namespace pomvel

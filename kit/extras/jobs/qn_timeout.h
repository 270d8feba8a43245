#pragma once

#include "kit/extras/clocks.h"

namespace pomvel {

/// A one-shot timer on scaled time, for polling.
class QNTimeout {
 public:
  /// Starts over when it is running.
  void Start(float timeout) {
    isRunning = true;
    timeoutReachedAt = ScaledTime() + timeout;
  }
  void Cancel() { *this = {}; }

  /// True once for each `Start`: at the first call when the time is up.
  bool CheckTimeout() {
    const bool isDue = isRunning && ScaledTime() >= timeoutReachedAt;
    if (isDue) isRunning = false;
    return isDue;
  }
  bool IsRunning() const { return isRunning; }

 private:
  bool isRunning = false;
  float timeoutReachedAt = 0;
};

}  // namespace pomvel

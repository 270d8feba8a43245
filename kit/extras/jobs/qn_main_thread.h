#pragma once

#include <functional>
#include <mutex>
#include <queue>

#include "kit/core/qn_singleton.h"

namespace pomvel {

/// Lets any thread hand an action to the main thread, which runs all that have come each frame, in order. What an
/// action throws is logged.
class QNMainThread final : public QNSingletonPersistent<QNMainThread> {
 public:
  /// Makes the instance. Only the main thread can, so actions from other threads wait until it has called this or
  /// `Run`.
  static void Init();
  /// An action handed over by a running action runs in the same frame.
  static void Run(std::function<void()> call);

  void OnFrame() override;
  /// Drops the actions that have not run.
  void OnDestroy() override;

 private:
  // Static, because another thread must not so much as look at the scene to find the instance.
  static inline std::recursive_mutex syncRoot;
  static inline std::queue<std::function<void()>> calls;
};

}  // namespace pomvel

#pragma once

#include <optional>
#include <utility>

#include "engine/base/promise.h"

namespace pomvel::game {

/// The promise of the one video in flight. Settling it when there is none does nothing. It is forgotten before its
/// callbacks run, so they may ask for the next video.
class RewardRequest {
 public:
  bool IsPending() const { return promise_.has_value(); }

  /// Rejects the request before it.
  Promise Renew() {
    Reject("new ad request rejected the current request");
    return promise_.emplace();
  }

  void Resolve() {
    if (const auto promise = std::exchange(promise_, std::nullopt)) promise->Resolve();
  }

  void Reject(const std::string& reason) {
    if (const auto promise = std::exchange(promise_, std::nullopt)) promise->Reject(Error(reason));
  }

 private:
  std::optional<Promise> promise_;
};

}  // namespace pomvel::game

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/base/errors.h"

namespace pomvel {

/// The outcome of something that may not have finished yet. Copies share one state. Callbacks run in the order they
/// were given, inside the call that settles the promise, or at once when it is settled already; what they throw is
/// logged. Main thread only.
class Promise {
 public:
  enum class State { kPending, kResolved, kRejected };

  /// A new, pending promise.
  Promise();
  static Promise Resolved();
  static Promise Rejected(Error reason);
  /// Resolves once all of `promises` have, and is rejected as soon as one of them is.
  static Promise All(std::span<const Promise> promises);

  State GetState() const;
  bool IsPending() const { return GetState() == State::kPending; }

  /// A promise settles once; a second attempt throws `InvalidOperationError`.
  void Resolve() const;
  void Reject(Error reason) const;

  const Promise& Then(std::function<void()> onResolved) const;
  const Promise& Catch(std::function<void(const Error&)> onRejected) const;
  const Promise& Finally(std::function<void()> onSettled) const;

 private:
  struct Shared;

  void Settle(State state, Error reason) const;
  const Promise& WhenSettled(std::function<void(const Shared&)> callback) const;

  std::shared_ptr<Shared> shared_;
};

}  // namespace pomvel

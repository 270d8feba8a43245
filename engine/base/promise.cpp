/*
 * Settles promises and runs their callbacks. Then, Catch and Finally wrap their function and hand
 * it to WhenSettled, which stores it while the promise is pending and runs it at once otherwise.
 * Resolve and Reject both end in Settle, which records the outcome and then runs what was stored.
 * Copies point at one Shared, so these methods can be const.
 */
#include "engine/base/promise.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace pomvel {

struct Promise::Shared {
  State state = State::kPending;
  Error reason;
  std::vector<std::function<void(const Shared&)>> callbacks;
};

Promise::Promise() : shared_(std::make_shared<Shared>()) {}

Promise Promise::Resolved() {
  Promise promise;
  promise.Resolve();
  return promise;
}

Promise Promise::Rejected(Error reason) {
  Promise promise;
  promise.Reject(std::move(reason));
  return promise;
}

Promise Promise::All(std::span<const Promise> promises) {
  if (promises.empty()) return Resolved();
  Promise all;
  // Counts the promises still to resolve, in shared memory because the callbacks may outlive this
  // call. A rejected one never lowers it, so it cannot reach 0 after a rejection.
  const auto remaining = std::make_shared<std::size_t>(promises.size());
  for (const Promise& promise : promises) {
    promise.Then([all, remaining] {
      if (--*remaining == 0) all.Resolve();
    });
    promise.Catch([all](const Error& reason) {
      // Later rejections must be dropped here, as settling twice throws.
      if (all.IsPending()) all.Reject(reason);
    });
  }
  return all;
}

Promise::State Promise::GetState() const { return shared_->state; }

void Promise::Resolve() const { Settle(State::kResolved, Error()); }

void Promise::Reject(Error reason) const { Settle(State::kRejected, std::move(reason)); }

const Promise& Promise::Then(std::function<void()> onResolved) const {
  return WhenSettled([onResolved = std::move(onResolved)](const Shared& shared) {
    if (shared.state == State::kResolved) onResolved();
  });
}

const Promise& Promise::Catch(std::function<void(const Error&)> onRejected) const {
  return WhenSettled([onRejected = std::move(onRejected)](const Shared& shared) {
    if (shared.state == State::kRejected) onRejected(shared.reason);
  });
}

const Promise& Promise::Finally(std::function<void()> onSettled) const {
  return WhenSettled([onSettled = std::move(onSettled)](const Shared&) { onSettled(); });
}

void Promise::Settle(State state, Error reason) const {
  if (!IsPending()) throw InvalidOperationError("the promise is settled already");
  const auto shared = shared_;  // A callback may drop the promise it was called through.
  shared->state = state;
  shared->reason = std::move(reason);
  // Taking the list out frees what the callbacks captured once they have run, even if the promise
  // lives on.
  for (const auto& callback : std::exchange(shared->callbacks, {})) Log::Guard([&] { callback(*shared); });
}

const Promise& Promise::WhenSettled(std::function<void(const Shared&)> callback) const {
  if (IsPending()) {
    shared_->callbacks.push_back(std::move(callback));
  } else {
    Log::Guard([&, shared = shared_] { callback(*shared); });
  }
  return *this;
}

}  // namespace pomvel

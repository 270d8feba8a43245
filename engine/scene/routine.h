#pragma once

#include <variant>

#include "engine/base/coroutine_handle.h"

namespace pomvel {

// What a routine can `co_await`, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  double duration;
};
struct RealSeconds {
  double duration;
};

/// A procedure spread over frames. It does nothing until somebody advances it, usually `SceneBehaviour::StartRoutine`.
/// It outlives the call that made it, so take parameters by value, and do not make one from a lambda that captures.
/// Stopping it destroys its locals.
///
///     Routine Door::CloseSoon() {
///       co_await Seconds{2};
///       co_await Swing(0);  // Another routine, to its end.
///     }
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Wait = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds, Routine>;

  /// A routine that has ended.
  Routine() = default;

  /// Runs to the next `co_await` and throws what the routine threw. False once it has ended.
  bool Advance();
  /// What the routine asked for when `Advance` last returned true. Honouring that is up to the caller.
  Wait& Awaited();

 private:
  explicit Routine(promise_type& promise) : coroutine_(promise) {}

  CoroutineHandle<promise_type> coroutine_;
};

struct Routine::promise_type : LazyPromise {
  Wait awaited;

  Routine get_return_object() { return Routine(*this); }

  template <std::convertible_to<Wait> T>
  std::suspend_always await_transform(T&& wait) {
    awaited = std::forward<T>(wait);
    return {};
  }
};

inline bool Routine::Advance() { return coroutine_.Resume(); }
inline Routine::Wait& Routine::Awaited() { return coroutine_.GetPromise().awaited; }

}  // namespace pomvel

#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace pomvel {

/// What the promises of our coroutines share: they start suspended, return nothing, and keep what they throw for
/// whoever resumed them.
struct LazyPromise {
  std::exception_ptr error;

  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

/// The sole owner of a coroutine whose promise is a `LazyPromise`.
template <class Promise>
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit CoroutineHandle(Promise& promise) : handle_(std::coroutine_handle<Promise>::from_promise(promise)) {}
  CoroutineHandle(CoroutineHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  CoroutineHandle& operator=(CoroutineHandle other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~CoroutineHandle() {
    if (handle_) handle_.destroy();
  }

  bool IsDone() const { return !handle_ || handle_.done(); }
  Promise& GetPromise() const { return handle_.promise(); }

  /// Runs to the next suspension and throws what the coroutine threw. False once it has ended.
  bool Resume() {
    if (IsDone()) return false;
    const auto handle = handle_;  // The coroutine may move its own owner.
    handle.resume();
    if (handle.promise().error) std::rethrow_exception(std::exchange(handle.promise().error, nullptr));
    return !handle.done();
  }

 private:
  std::coroutine_handle<Promise> handle_;
};

}  // namespace pomvel

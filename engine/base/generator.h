#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/coroutine_handle.h"
#include "engine/base/errors.h"

namespace pomvel {

template <class T>
class Generator;

/// What each walk of a restartable sequence is handed: the sequence's own copy, which the walk may copy again.
template <class Argument>
using HeldForWalks = const std::decay_t<Argument>&;

/// Called with the copies of `Args` that the sequence holds, gives one walk of a `Generator<T>`.
template <class Body, class T, class... Args>
concept MakesWalksOf = std::is_invocable_r_v<Generator<T>, HeldForWalks<Body>, HeldForWalks<Args>...>;

/// A lazy sequence. Nothing runs until the first element is asked for.
///
/// A coroutine that `co_yield`s the elements makes one that can be walked once; take parameters by value unless they
/// are sure to outlive the walk. A sequence made from such a coroutine and the arguments of the call can be walked any
/// number of times, each walk calling the coroutine afresh with copies of those arguments:
///
///     Generator<Cell> Line(int x0, int y0, int x1, int y1) { return Generator<Cell>(WalkLine, x0, y0, x1, y1); }
///
/// Each `begin()` is then a walk of its own, independent of the others; the sequence may even go before its walks.
/// An argument that should be read live at each walk is passed as a pointer or through `std::cref`.
template <class T>
class [[nodiscard]] Generator {
 public:
  struct promise_type : LazyPromise {
    std::optional<T> current;

    Generator get_return_object() { return Generator(*this); }
    std::suspend_always yield_value(T value) {
      current.emplace(std::move(value));
      return {};
    }
    void await_transform() = delete;
  };

  /// A walk, which owns its run of the coroutine.
  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    iterator() = default;

    T& operator*() const { return *coroutine_.GetPromise().current; }
    iterator& operator++() {
      coroutine_.Resume();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return coroutine_.IsDone(); }

   private:
    friend Generator;
    explicit iterator(CoroutineHandle<promise_type> coroutine) : coroutine_(std::move(coroutine)) {}

    CoroutineHandle<promise_type> coroutine_;
  };

  /// The empty sequence.
  Generator() = default;

  /// The sequence of `body(args...)`, made anew at each walk; `body` returns a `Generator<T>`.
  template <class Body, class... Args>
  requires MakesWalksOf<Body, T, Args...>
  explicit Generator(Body&& body, Args&&... args)
      : restart_([body = std::forward<Body>(body), ... args = std::forward<Args>(args)] {
          return Generator(std::invoke(body, args...));
        }) {}

  iterator begin() {
    if (restart_) return restart_().begin();
    if (std::exchange(hasBegun_, true)) throw NotSupportedError("a Generator cannot start over");
    iterator walk(std::move(coroutine_));
    ++walk;
    return walk;
  }
  std::default_sentinel_t end() const { return {}; }

  std::vector<T> ToVector() {
    std::vector<T> elements;
    for (T& element : *this) elements.push_back(std::move(element));
    return elements;
  }

 private:
  explicit Generator(promise_type& promise) : coroutine_(promise) {}

  CoroutineHandle<promise_type> coroutine_;
  bool hasBegun_ = false;
  std::function<Generator()> restart_;
};

}  // namespace pomvel

#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/base/coroutine_handle.h"
#include "engine/base/errors.h"

namespace pomvel {

/// A lazy sequence, written as a coroutine that `co_yield`s its elements. Nothing runs until the first element is asked
/// for, so take parameters by value unless they are sure to outlive the walk. It can be walked once: to start over,
/// call the function again.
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

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    explicit iterator(CoroutineHandle<promise_type>& coroutine) : coroutine_(&coroutine) {}

    T& operator*() const { return *coroutine_->GetPromise().current; }
    iterator& operator++() {
      coroutine_->Resume();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return coroutine_->IsDone(); }

   private:
    CoroutineHandle<promise_type>* coroutine_ = nullptr;
  };

  /// The empty sequence.
  Generator() = default;

  iterator begin() {
    if (std::exchange(hasBegun_, true)) throw NotSupportedError("a Generator cannot start over");
    return ++iterator(coroutine_);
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
};

}  // namespace pomvel

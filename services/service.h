#pragma once

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace pomvel {

/// Base of a service that is reached from anywhere, as `T::Get()`, for as long as it lives. `Services` owns one of
/// each. Main thread only.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  /// Throws `InvalidOperationError` while there is none.
  static T& Get() {
    if (!current_) throw InvalidOperationError(TypeName<T>() + " is not running");
    return static_cast<T&>(*current_);
  }

 protected:
  Service() = default;
  ~Service() { current_ = previous_; }

 private:
  static inline Service* current_ = nullptr;

  Service* previous_ = std::exchange(current_, this);
};

}  // namespace pomvel

#pragma once

#include <memory>

namespace pomvel {

/// Destroys the value of every `PerGame`, latest first. The engine calls it as it shuts down.
void ResetPerGameValues();

class PerGameBase {
 public:
  virtual void Reset() = 0;

 protected:
  ~PerGameBase() = default;
  void ResetWithTheGame();
};

/// A static that lasts as long as one game: made at its first use, gone when the engine shuts down, so that a second
/// game in the same process starts as clean as the first. For static storage only.
///
///     static inline PerGame<std::vector<int>> scores;
///     scores->push_back(3);
template <class T>
class PerGame final : PerGameBase {
 public:
  constexpr PerGame() = default;

  T* operator->() { return &**this; }
  T& operator*() {
    if (!value_) [[unlikely]] {
      value_ = std::make_unique<T>();
      ResetWithTheGame();
    }
    return *value_;
  }

 private:
  void Reset() override { value_.reset(); }

  std::unique_ptr<T> value_;
};

}  // namespace pomvel

#pragma once

#include <cstdint>

namespace pomvel::baker {

/// Chance that comes out the same with every compiler, which the standard distributions don't promise.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}

  float Between(float low, float high) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    const std::uint64_t mixed = (state_ ^ state_ >> 31) * 0xBF58476D1CE4E5B9u;
    return low + (high - low) * float(mixed >> 40) / (1 << 24);
  }
  int Below(int count) { return int(Between(0, 1) * count) % count; }

 private:
  std::uint64_t state_;
};

}  // namespace pomvel::baker

#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/base/random.h"

namespace pomvel::game::torture {

/// All the chance there is in a round, so that its seed plays it again.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : random_(seed) {}

  bool OneIn(int times) { return random_.Next(times) == 0; }
  /// Both ends included.
  int Roll(int lowest, int highest) { return random_.Next(lowest, highest + 1); }
  std::size_t Below(std::size_t count) { return random_.Next(static_cast<int>(count)); }
  double Between(double low, double high) { return std::lerp(low, high, random_.NextDouble()); }
  /// Each order of magnitude is as likely as the next.
  double Magnitude(double low, double high) { return std::exp(Between(std::log(low), std::log(high))); }
  decltype(auto) Pick(auto&& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }

 private:
  Random random_;
};

}  // namespace pomvel::game::torture

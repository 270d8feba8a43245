#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/random.h"

namespace pomvel {

/// The MT19937 Mersenne Twister. Unlike the standard library's distributions, its ranges and fractions are fixed too:
/// one seed gives the same draws on every platform. A rejected argument draws nothing.
class QNMersenneTwister : public Random {
 public:
  /// Seeded from the clock.
  QNMersenneTwister();
  explicit QNMersenneTwister(int seed);
  /// Throws `ArgumentError` on an empty key.
  explicit QNMersenneTwister(std::span<const int> initKey);

  /// The next word of the reference sequence.
  std::uint32_t GenerateUInt32();

  /// In [0, 1), from two words. `Next` and `NextBytes` are inherited, and draw from this.
  double NextDouble() override;
  double NextDouble(bool includeOne);
  /// Never 0.
  double NextDoublePositive();

  virtual std::uint32_t NextUInt32();
  /// Only the very highest word gives `maxValue` itself.
  virtual std::uint32_t NextUInt32(std::uint32_t maxValue);
  /// Throws `ArgumentOutOfRangeError` unless `minValue` is below `maxValue`.
  virtual std::uint32_t NextUInt32(std::uint32_t minValue, std::uint32_t maxValue);

  float NextSingle() { return static_cast<float>(NextDouble()); }
  float NextSingle(bool includeOne) { return static_cast<float>(NextDouble(includeOne)); }
  float NextSinglePositive() { return static_cast<float>(NextDoublePositive()); }
  float NextFloat(float minValue, float maxValue) { return minValue + (maxValue - minValue) * NextSingle(); }
  /// -1 or 1.
  float NextSign() { return Next(2) != 0 ? -1 : 1; }

 private:
  static constexpr int N = 624;

  void init(std::uint32_t seed);
  void init(std::span<const int> key);
  void Regenerate();
  double compute53BitRandom(double translate, double scale);

  std::array<std::uint32_t, N> _mt;
  std::int16_t _mti = N;  ///< The next word to hand out; `N` when all are used up.
};

}  // namespace pomvel

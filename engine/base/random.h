#pragma once

#include <cstdint>
#include <span>

namespace pomvel {

/// A general-purpose random generator, and the base of any that stands in for one. Not for secrets; one thread only.
class Random {
 public:
  /// Seeded from the clock.
  Random();
  explicit Random(std::uint64_t seed) : state_(seed) {}
  virtual ~Random() = default;

  /// From 0 to 2147483646.
  virtual int Next();
  /// From `minValue` to `maxValue` - 1. Throws `ArgumentOutOfRangeError` when that leaves nothing.
  virtual int Next(int minValue, int maxValue);
  /// From 0 to `maxValue` - 1, and 0 for 0. Throws `ArgumentOutOfRangeError` below that.
  virtual int Next(int maxValue);
  /// In [0, 1). Every other draw is made from this one, so it is all that a derived generator has to replace.
  virtual double NextDouble();
  virtual void NextBytes(std::span<std::uint8_t> buffer);

 private:
  std::uint64_t state_;
};

/// The engine's own random source: uniform over [0, 1].
float RandomValue();

}  // namespace pomvel

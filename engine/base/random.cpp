/*
 * Draws its numbers from NextDouble, which advances a 64-bit state by a fixed step and scrambles
 * the result.
 */
#include "engine/base/random.h"

#include <atomic>
#include <chrono>
#include <limits>

#include "engine/base/errors.h"
#include "engine/base/per_game.h"

namespace pomvel {
namespace {

std::uint64_t ClockSeed() {
  // Generators made within one tick of the clock must still differ.
  static std::atomic<std::uint64_t> made = 0;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^ (made++ << 40);
}

}  // namespace

Random::Random() : Random(ClockSeed()) {}

int Random::Next() { return Next(std::numeric_limits<int>::max()); }

int Random::Next(int minValue, int maxValue) {
  if (minValue >= maxValue) throw ArgumentOutOfRangeError();
  // A double holds the full span, up to 4294967295, where an int subtraction could overflow. For 5
  // to 8, a draw of 0.9 gives 5 + 2 = 7, as 2.7 is cut to 2.
  const double count = static_cast<double>(maxValue) - minValue;
  return static_cast<int>(minValue + static_cast<std::int64_t>(NextDouble() * count));
}

int Random::Next(int maxValue) { return maxValue == 0 ? 0 : Next(0, maxValue); }

double Random::NextDouble() {
  // SplitMix64.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  // Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53 and
  // never 1.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

void Random::NextBytes(std::span<std::uint8_t> buffer) {
  for (std::uint8_t& byte : buffer) byte = static_cast<std::uint8_t>(Next(256));
}

float RandomValue() {
  static PerGame<Random> source;
  return static_cast<float>(source->NextDouble());
}

}  // namespace pomvel

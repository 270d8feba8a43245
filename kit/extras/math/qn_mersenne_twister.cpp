/*
 * Generates 32-bit words from a state of `N` words and shapes them into fractions and bounded
 * integers. A constructor fills the state through `init`; `_mti` starts at `N`, so the first draw
 * calls `Regenerate`, as does each draw after the state is used up. Everything public draws
 * through `GenerateUInt32`, so the number of words a call takes shifts all later results.
 */
#include "kit/extras/math/qn_mersenne_twister.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/math.h"

namespace pomvel {
namespace {

constexpr int M = 397;
constexpr std::uint32_t MatrixA = 0x9908B0DF;
constexpr std::uint32_t UpperMask = 0x80000000;
constexpr std::uint32_t LowerMask = 0x7FFFFFFF;
constexpr std::uint32_t TemperingMaskB = 0x9D2C5680;
constexpr std::uint32_t TemperingMaskC = 0xEFC60000;
constexpr std::uint32_t _mag01[] = {0, MatrixA};

constexpr double OnePlus53BitsOf1s = 0x1p53;
constexpr double FiftyThreeBitsOf1s = OnePlus53BitsOf1s - 1;
constexpr double Inverse53BitsOf1s = 1 / FiftyThreeBitsOf1s;
constexpr double InverseOnePlus53BitsOf1s = 1 / OnePlus53BitsOf1s;
constexpr double kHighestWord = 4294967295.0;

constexpr std::uint32_t temperingShiftU(std::uint32_t y) { return y >> 11; }
constexpr std::uint32_t temperingShiftS(std::uint32_t y) { return y << 7; }
constexpr std::uint32_t temperingShiftT(std::uint32_t y) { return y << 15; }
constexpr std::uint32_t temperingShiftL(std::uint32_t y) { return y >> 18; }

constexpr std::uint32_t Scramble(std::uint32_t word, std::uint32_t factor) { return (word ^ (word >> 30)) * factor; }

}  // namespace

QNMersenneTwister::QNMersenneTwister() : QNMersenneTwister(Random().Next()) {}

QNMersenneTwister::QNMersenneTwister(int seed) { init(static_cast<std::uint32_t>(seed)); }

QNMersenneTwister::QNMersenneTwister(std::span<const int> initKey) {
  if (initKey.empty()) throw ArgumentError("initKey");
  init(initKey);
}

void QNMersenneTwister::init(std::uint32_t seed) {
  _mt[0] = seed;
  for (std::uint32_t i = 1; i < N; ++i) _mt[i] = Scramble(_mt[i - 1], 1812433253) + i;
}

void QNMersenneTwister::init(std::span<const int> key) {
  init(19650218);
  std::uint32_t i = 1;
  // Mixes one addend into word `i` and moves on. After the last word it copies that word to slot
  // 0, because word 1 is mixed from its predecessor.
  const auto mixIn = [&](std::uint32_t factor, std::uint32_t addend) {
    _mt[i] = (_mt[i] ^ Scramble(_mt[i - 1], factor)) + addend;
    if (++i < N) return;
    _mt[0] = _mt[N - 1];
    i = 1;
  };
  // Runs long enough to cover both the whole state and the whole key; a shorter key is repeated.
  for (std::size_t round = 0; round < std::max<std::size_t>(N, key.size()); ++round) {
    const auto j = static_cast<std::uint32_t>(round % key.size());
    mixIn(1664525, static_cast<std::uint32_t>(key[j]) + j);
  }
  // `i` carries on from where the key pass stopped. The unsigned negation wraps, so adding it
  // subtracts `i`.
  for (int round = 1; round < N; ++round) mixIn(1566083941, -i);
  _mt[0] = UpperMask;  // The state must not be all zeros.
}

void QNMersenneTwister::Regenerate() {
  // Must run upwards in place: from k = 227 on, `(k + M) % N` refers to words already renewed in
  // this pass.
  for (int k = 0; k < N; ++k) {
    const std::uint32_t y = (_mt[k] & UpperMask) | (_mt[(k + 1) % N] & LowerMask);
    _mt[k] = _mt[(k + M) % N] ^ (y >> 1) ^ _mag01[y & 1];
  }
  _mti = 0;
}

std::uint32_t QNMersenneTwister::GenerateUInt32() {
  if (_mti >= N) Regenerate();
  std::uint32_t y = _mt[_mti++];
  y ^= temperingShiftU(y);
  y ^= temperingShiftS(y) & TemperingMaskB;
  y ^= temperingShiftT(y) & TemperingMaskC;
  return y ^ temperingShiftL(y);
}

double QNMersenneTwister::compute53BitRandom(double translate, double scale) {
  // 27 bits here and 26 below make a whole number up to 2^53 - 1. The two separate statements fix
  // which word is drawn first.
  const double high = GenerateUInt32() >> 5;
  const double low = GenerateUInt32() >> 6;
  return (high * 0x1p26 + low + translate) * scale;
}

double QNMersenneTwister::NextDouble() { return compute53BitRandom(0, InverseOnePlus53BitsOf1s); }

double QNMersenneTwister::NextDouble(bool includeOne) {
  // The larger scale turns the highest draw, 2^53 - 1, into 1.
  return includeOne ? compute53BitRandom(0, Inverse53BitsOf1s) : NextDouble();
}

double QNMersenneTwister::NextDoublePositive() { return compute53BitRandom(0.5, Inverse53BitsOf1s); }

std::uint32_t QNMersenneTwister::NextUInt32() { return GenerateUInt32(); }

std::uint32_t QNMersenneTwister::NextUInt32(std::uint32_t maxValue) {
  // For `maxValue` 10 the divisor is 429496729.5, so the word 2^31 gives 5. A `maxValue` of 0
  // makes the divisor infinite and the result 0.
  return Truncate<std::uint32_t>(GenerateUInt32() / (kHighestWord / maxValue));
}

std::uint32_t QNMersenneTwister::NextUInt32(std::uint32_t minValue, std::uint32_t maxValue) {
  if (minValue >= maxValue) throw ArgumentOutOfRangeError();
  return Truncate<std::uint32_t>(GenerateUInt32() / (kHighestWord / (maxValue - minValue)) + minValue);
}

}  // namespace pomvel

#pragma once

#include <cstdint>
#include <cstring>

#include "engine/render/bitmap.h"

/// Arithmetic on four pixels at once, which the compiler maps to whatever vector unit the processor has.
namespace pomvel::lanes {

inline constexpr int kCount = 4;

using Pixels = Pixel __attribute__((vector_size(16)));
/// Two channels of each pixel with room to be multiplied, or their weights from 0 to 256.
using Pairs = std::uint16_t __attribute__((vector_size(16)));

inline constexpr Pixel kLowBytes = 0x00FF00FF;

[[gnu::always_inline]] inline Pixels Load(const Pixel* from, int count = kCount) {
  Pixels pixels{};
  if (count == kCount) {
    std::memcpy(&pixels, from, sizeof pixels);
  } else {
    pixels = Pixels{from[0], count > 1 ? from[1] : 0, count > 2 ? from[2] : 0, 0};
  }
  return pixels;
}

[[gnu::always_inline]] inline void Store(Pixel* to, Pixels pixels, int count = kCount) {
  if (count == kCount) {
    std::memcpy(to, &pixels, sizeof pixels);
  } else {
    to[0] = pixels[0];
    if (count > 1) to[1] = pixels[1];
    if (count > 2) to[2] = pixels[2];
  }
}

/// Calls `step(start, count)` over a row: for whole groups, and then for what is left.
[[gnu::always_inline]] inline void Along(int length, const auto& step) {
  int start = 0;
  for (; start + kCount <= length; start += kCount) step(start, kCount);
  if (start < length) step(start, length - start);
}

[[gnu::always_inline]] inline Pairs RedBlue(Pixels pixels) { return Pairs(pixels & kLowBytes); }
[[gnu::always_inline]] inline Pairs AlphaGreen(Pixels pixels) { return Pairs(pixels) >> 8; }
/// One weight for both channels of each pixel.
[[gnu::always_inline]] inline Pairs Weights(Pixels weights) { return Pairs(weights | weights << 16); }

/// Back into pixels, from channels that have been weighted.
[[gnu::always_inline]] inline Pixels Join(Pairs redBlue, Pairs alphaGreen) {
  return Pixels(redBlue >> 8) | (Pixels(alphaGreen) & ~kLowBytes);
}

[[gnu::always_inline]] inline Pixels Mix(Pixels from, Pixels to, Pairs weights) {
  const Pairs rest = 256 - weights;
  return Join(RedBlue(from) * rest + RedBlue(to) * weights, AlphaGreen(from) * rest + AlphaGreen(to) * weights);
}

[[gnu::always_inline]] inline Pixels Over(Pixels top, Pixels bottom) {
  const Pairs showing = Weights(256 - (top >> 24));
  return top + Join(RedBlue(bottom) * showing, AlphaGreen(bottom) * showing);
}

}  // namespace pomvel::lanes

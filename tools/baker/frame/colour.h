#pragma once

#include <cstdint>

namespace pomvel::baker {

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Colour {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Colour Mix(Colour other, float share) const {
    return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a + (other.a - a) * share};
  }
  constexpr Colour Alpha(float alpha) const { return {r, g, b, alpha}; }
  /// Towards warm sunlight.
  constexpr Colour Lighter(float share) const { return Mix({1, 0.99f, 0.94f, a}, share); }
  /// Towards plum rather than black, which keeps shade from looking dirty.
  constexpr Colour Darker(float share) const {
    return Mix({r * r * 0.3f + 0.06f, g * g * 0.14f, b * 0.2f + 0.07f, a}, share);
  }
};

/// A colour from its 0xRRGGBB code.
constexpr Colour Rgb(std::uint32_t code) {
  return {float(code >> 16 & 0xFF) / 255, float(code >> 8 & 0xFF) / 255, float(code & 0xFF) / 255};
}

inline constexpr Colour kWhite = Rgb(0xFFFFFF);
inline constexpr Colour kCream = Rgb(0xFFF6E5);
inline constexpr Colour kChocolate = Rgb(0x4A2C1A);
inline constexpr Colour kRaspberry = Rgb(0xE0457B);
inline constexpr Colour kMint = Rgb(0x3FBF7F);
inline constexpr Colour kGold = Rgb(0xF5B82E);

}  // namespace pomvel::baker

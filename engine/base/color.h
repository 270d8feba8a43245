/*
 * Holds colours as four floats, for arithmetic, and as four bytes. `From` clamps and rounds floats
 * into bytes, and the implicit conversion leads back, so a `Color32` can go wherever a `Color` is
 * expected.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace pomvel {

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // For 0xFFEB04 the shifts by 16, 8 and 0 pick out 255, 235 and 4, which become 1, about 0.92
    // and about 0.016.
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  /// `t` is clamped to 0..1.
  static constexpr Color Lerp(Color from, Color to, float t) {
    const auto mix = [t = Clamp01(t)](float x, float y) { return x + (y - x) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is multiplied too, so a half transparent tint halves the opacity, and white changes
  // nothing.
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }

  bool operator==(const Color&) const = default;
  std::string ToString() const;
};

/// A colour in four bytes.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  static constexpr Color32 From(Color color) {
    // The cast cuts off decimals, so adding 0.5 rounds to the nearest: 0.5 becomes 127.5, then
    // 128. Clamping first keeps the result within a byte, as 1 gives 255.5 and so 255.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  bool operator==(const Color32&) const = default;
  std::string ToString() const;
};

namespace colors {

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};
inline constexpr Color kYellow = Color::Hex(0xFFEB04);

}  // namespace colors
}  // namespace pomvel

#pragma once

#include <array>
#include <cstdlib>

#include "engine/base/color.h"

namespace pomvel::QNColor {

inline constexpr std::array byIdColors{colors::kBlue,    colors::kCyan, colors::kGrey,  colors::kGreen,
                                       colors::kMagenta, colors::kRed,  colors::kYellow};

/// A colour for any id; its sign makes no difference.
inline Color ById(int id) { return byIdColors[std::abs(id % std::ssize(byIdColors))]; }

}  // namespace pomvel::QNColor

/// Copies of a colour with one channel replaced.
namespace pomvel::QNColorExtension {

[[nodiscard]] constexpr Color SetR(Color c, float value) { return {value, c.g, c.b, c.a}; }
[[nodiscard]] constexpr Color SetG(Color c, float value) { return {c.r, value, c.b, c.a}; }
[[nodiscard]] constexpr Color SetB(Color c, float value) { return {c.r, c.g, value, c.a}; }
[[nodiscard]] constexpr Color SetA(Color c, float value) { return c.WithAlpha(value); }

}  // namespace pomvel::QNColorExtension

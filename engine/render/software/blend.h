#pragma once

#include "engine/render/bitmap.h"

namespace pomvel {

inline constexpr Pixel kWhitePixel = 0xFFFFFFFF;

/// Lays `source`, multiplied by `tint`, over `target`.
void BlendRow(Pixel* target, const Pixel* source, int length, Pixel tint);
void BlendColor(Pixel* target, int length, Pixel color);

}  // namespace pomvel

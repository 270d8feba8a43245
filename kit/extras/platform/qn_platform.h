/*
 * Divides pixels by the screen's DPI, or by 72 when that is not positive: 144 pixels then give 2
 * inches.
 */
#pragma once

#include "engine/render/screen.h"

namespace pomvel::QNPlatform {

/// From pixels.
inline float ScreenDistanceToInch(float screenDist) {
  constexpr float kDpiWhenUnknown = 72;
  return screenDist / (Screen::Dpi() > 0 ? Screen::Dpi() : kDpiWhenUnknown);
}

}  // namespace pomvel::QNPlatform

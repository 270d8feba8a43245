#pragma once

#include <optional>

#include "engine/render/painter.h"

// From the screen's coordinates to rows of pixels, the same for every painter.

namespace pomvel {

/// Each edge goes to the nearest line between pixels, so rectangles that touch go on touching.
TexelRect SnapToPixels(const Rect& rect, int screenHeight);

/// Where a quad goes if it asks to be snapped and is neither turned nor mirrored.
std::optional<TexelRect> SnappedPlace(const Quad& quad, int screenHeight);

/// To the nearest pixel, and at least 1.
int LengthInPixels(Vec2 edge);

/// Whether a quad has a colour to show, and corners that are numbers within reach of the screen.
bool IsDrawable(const Quad& quad);

}  // namespace pomvel

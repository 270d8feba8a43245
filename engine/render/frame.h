#pragma once

#include "engine/render/bitmap.h"

namespace pomvel {

class Painter;

/// Draws the running game as it stands: the main camera's sprites, the gizmos, then the screen's overlays.
void DrawFrame(Painter& painter);

/// The same into a new bitmap, without a display.
Bitmap DrawFrameOffscreen();

}  // namespace pomvel

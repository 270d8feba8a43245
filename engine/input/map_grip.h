#pragma once

#include <optional>

#include "engine/base/math.h"

namespace pomvel {

/// The fingers that are dragging the map, taken together, in screen pixels.
struct MapGrip {
  /// Nothing while no finger drags the map.
  static std::optional<MapGrip> Current();

  /// Their middle: now, in the frame before, and where they went down.
  Vec2 center{0};
  Vec2 lastCenter{0};
  Vec2 startCenter{0};
  /// Their mean distance from the middle, which is 0 for a single finger.
  float spread = 0;
  float lastSpread = 0;
};

}  // namespace pomvel

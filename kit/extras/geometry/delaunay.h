#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace pomvel {

/// The corners of triangles that cover exactly the inside of an outline of three or more points. One that crosses or
/// touches itself is split there first. Throws `ArgumentError` on a point that is not finite. Any thread may call it.
std::vector<std::array<Vec2, 3>> ConstrainedDelaunay(std::span<const Vec2> outline);

}  // namespace pomvel

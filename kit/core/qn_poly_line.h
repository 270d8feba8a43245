#pragma once

#include <span>

#include "engine/base/math.h"

/// Points joined by straight segments, measured along their length in single precision.
namespace pomvel::QNPolyLine {

float CalcLength(std::span<const Vec3> points);

/// The point at the fraction `t` of the length. Unclamped, the line goes straight on beyond both ends. Throws
/// `ArgumentError` on fewer than two points.
Vec3 GetPoint(std::span<const Vec3> points, float t, bool isClamped);

}  // namespace pomvel::QNPolyLine

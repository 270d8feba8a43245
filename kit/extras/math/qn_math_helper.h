#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/generator.h"
#include "engine/base/math.h"
#include "engine/base/shapes.h"

/// Numbers, vectors and lines. Everything is a pure function of its arguments, unless it has "Random" in its name.
namespace pomvel::QNMathHelper {

/// The smallest positive float: a difference below it is no difference at all.
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();

// Numbers

/// With crossed bounds, `min` is asked first.
constexpr double Clamp(double value, double min, double max) { return value < min ? min : value > max ? max : value; }
constexpr double Clamp01(double p) { return Clamp(p, 0, 1); }

/// Only a step upwards is limited: a lower target is reached at once.
constexpr double MoveTowards(double current, double target, double maxDelta) {
  return current + std::min(maxDelta, target - current);
}

/// Clamps a value to the source range and maps it linearly onto the destination, which may run downwards.
/// An empty source range gives `dstMin`.
float MapIntoRange(float srcValue, float srcMin, float srcMax, float dstMin, float dstMax);
float MapIntoRange(double srcValue, double srcMin, double srcMax, float dstMin, float dstMax);
double MapIntoRange(double srcValue, double srcMin, double srcMax, double dstMin, double dstMax);

/// Halves go to the even neighbour. Negative digits round to tens, hundreds and so on.
float Round(float v, int decimalDigits);

/// In [0, mod), also for a negative `i`. Throws `ArgumentError` unless `mod` is positive.
int Mod(int i, int mod);
/// Has the sign of `a`.
float Mod(float a, float b);

constexpr float Det2(float a, float b, float c, float d) { return a * d - b * c; }

/// Closed intervals, low end first.
constexpr bool IntervalOverlap(float a0, float a1, float b0, float b1) { return a1 >= b0 && a0 <= b1; }

/// Reads a list as a ring: -1 is the last element. Throws `IndexOutOfRangeError` when there is none.
template <std::ranges::random_access_range List>
decltype(auto) GetWrapped(List&& list, std::int64_t index) {
  const std::int64_t count = std::ranges::distance(list);
  if (count == 0) throw IndexOutOfRangeError();
  return std::ranges::begin(list)[(index % count + count) % count];
}

// Stepped sequences. Both always end with `max`, and are only that when `min` is not below it. The walk throws
// `ArgumentError` when `delta` is not positive, or on reaching a value that `delta` is too small to move.

/// `min`, `min + delta`, ... while below `max`; then `max`.
Generator<float> EnumValuesBetween(float min, float max, float delta);
/// `min`, `min + delta`, ... while not above `max`; then `max`, even if the steps have just landed on it.
Generator<float> EnumValuesFromTo(float min, float max, float delta);

// Vectors

Vec3 ProjectOntoLine(Vec3 vec, Vec3 linePoint, Vec3 lineDir);
/// `planeNormal` is used as given, so pass a unit vector.
Vec3 ProjectOntoPlane(Vec3 vec, Vec3 planeNormal);
Vec3 ProjectOntoPlane(Vec3 vec, Vec3 planePoint, Vec3 planeNormal);
Vec3 ReflectVector(Vec3 incidentVector, Vec3 reflectionNormal);
Vec3 RotateVectorAroundAxis(Vec3 v, Vec3 axis, float rotationDegree);
Vec3 GetOrthogonalUnitVector(Vec3 normal);
Vec3 GetRandomOrthogonalUnitVector(Vec3 normal);

inline bool IsSameDirection(Vec3 dir1, Vec3 dir2) { return glm::dot(dir1, dir2) > 0; }

inline Vec2 MinComponentwise(Vec2 a, Vec2 b) { return glm::min(a, b); }
inline Vec3 MinComponentwise(Vec3 a, Vec3 b) { return glm::min(a, b); }
inline Vec2 MaxComponentwise(Vec2 a, Vec2 b) { return glm::max(a, b); }
inline Vec3 MaxComponentwise(Vec3 a, Vec3 b) { return glm::max(a, b); }

/// Degrees in (0, 360], counter-clockwise for someone looking along -`up` in a left-handed world. Equal directions are
/// a full turn apart.
float CalcAngleBetweenCCW360(Vec3 from, Vec3 to, Vec3 up);

/// 0.5 on the line; over `lengthOnOneSide` it falls to 0 towards `pointsToZeroSide` and rises to 1 away from it.
float Gradient(Vec3 linePoint, Vec3 lineDir, Vec3 pointsToZeroSide, float lengthOnOneSide, Vec3 p);

// Distances

float MinDistanceToLine(Vec3 vec, Vec3 linePoint, Vec3 lineDir);
float MinDistanceToLineSegment(Vec2 start, Vec2 end, Vec2 p);
float MinDistanceToAABB(Vec3 vec, Vec3 pMin, Vec3 pMax);
/// The gap between two spheres; negative when they overlap.
float CalculateCircleMinDistance(Vec3 posA, float radiusA, Vec3 posB, float radiusB);

// Intersections in the plane

/// Whether `p`, already known to be on the line through `l0` and `l1`, lies between them.
bool IsPointOnLine(Vec2 l0, Vec2 l1, Vec2 p);
/// Where two lines cross, or with `mustBeOnLines` two segments. Parallel ones never do.
std::optional<Vec2> IntersectLines(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1, bool mustBeOnLines);
/// Where a segment crosses the left, right, lower and upper edge, in that order. A corner counts for both its edges.
std::vector<Vec2> IntersectLineRect(Vec2 l0, Vec2 l1, const Rect& rectangle);
/// The first of those. `side` becomes 0 for left, 1 for upper, 2 for right and 3 for lower; 0 after a miss.
std::optional<Vec2> IntersectLineRect(Vec2 l0, Vec2 l1, const Rect& rectangle, int& side);

}  // namespace pomvel::QNMathHelper

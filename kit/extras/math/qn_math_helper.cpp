/*
 * Does range mapping, rounding, stepped sequences and plane and line geometry, with the public
 * functions built on a few shared ones. `Map` serves the three `MapIntoRange` overloads,
 * `WalkSteps` both sequences and `EdgesOf` both rectangle tests. `Gradient` chains plane
 * projection, line distance and range mapping.
 */
#include "kit/extras/math/qn_math_helper.h"

#include <array>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/random.h"

namespace pomvel::QNMathHelper {
namespace {

template <class T>
T Map(T srcValue, T srcMin, T srcMax, T dstMin, T dstMax) {
  if (std::abs(srcMax - srcMin) < kFloatEpsilon) return dstMin;
  // The source range must run upwards: with `srcMin` above `srcMax` the clamp returns one of the
  // two bounds, so nothing in between is interpolated. The destination may fall: 3 from 0..4 onto
  // 10..2 gives 10 - 8 * 3 / 4 = 4.
  const auto clamped = static_cast<T>(Clamp(srcValue, srcMin, srcMax));
  return dstMin + (dstMax - dstMin) * (clamped - srcMin) / (srcMax - srcMin);
}

Generator<float> WalkSteps(float min, float max, float delta, bool mayLandOnMax) {
  // Negated so that a NaN `delta` is refused as well.
  if (!(delta > 0)) throw ArgumentError("delta <= 0");
  if (min < max) {
    for (float p = min; mayLandOnMax ? p <= max + kFloatEpsilon : p < max; p += delta) {
      co_yield p;
      // Without this check a step lost to rounding would leave `p` in place and the loop would
      // never end.
      if (p + delta == p) throw ArgumentError(Format("delta {0} is too small to step from {1}", delta, p));
    }
  }
  co_yield max;
}

/// Degrees from 0 to 180.
float UnsignedAngle(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where `acos` gives NaN, hence the clamp.
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
}

struct RectEdge {
  Vec2 from;
  Vec2 to;
  int side;
};

// The order decides which hit the single-result `IntersectLineRect` reports: a segment through
// both the left and right edges gives side 0, whichever end it starts from.
std::array<RectEdge, 4> EdgesOf(const Rect& rectangle) {
  const Vec2 min = rectangle.Min();
  const Vec2 max = rectangle.Max();
  return {{{min, {min.x, max.y}, 0}, {{max.x, min.y}, max, 2}, {min, {max.x, min.y}, 3}, {{min.x, max.y}, max, 1}}};
}

}  // namespace

float MapIntoRange(float srcValue, float srcMin, float srcMax, float dstMin, float dstMax) {
  return Map(srcValue, srcMin, srcMax, dstMin, dstMax);
}

float MapIntoRange(double srcValue, double srcMin, double srcMax, float dstMin, float dstMax) {
  return static_cast<float>(Map<double>(srcValue, srcMin, srcMax, dstMin, dstMax));
}

double MapIntoRange(double srcValue, double srcMin, double srcMax, double dstMin, double dstMax) {
  return Map(srcValue, srcMin, srcMax, dstMin, dstMax);
}

float Round(float v, int decimalDigits) {
  const float factor = std::pow(10.f, static_cast<float>(decimalDigits));
  return std::nearbyint(factor * v) / factor;
}

int Mod(int i, int mod) {
  if (mod <= 0) throw ArgumentError(Format("mod {0} is not allowed", mod));
  // `%` takes the sign of `i`: -1 % 5 is -1, which the next line lifts to 4.
  const int remainder = i % mod;
  return remainder < 0 ? remainder + mod : remainder;
}

float Mod(float a, float b) {
  const float quotient = a / b;
  const bool outgrowsInt = b != 0 && std::abs(quotient) >= 0x1p31f;
  return outgrowsInt ? std::fmod(a, b) : a - static_cast<float>(Truncate(quotient)) * b;
}

Generator<float> EnumValuesBetween(float min, float max, float delta) {
  return Generator<float>(WalkSteps, min, max, delta, false);
}

Generator<float> EnumValuesFromTo(float min, float max, float delta) {
  return Generator<float>(WalkSteps, min, max, delta, true);
}

Vec3 ProjectOntoLine(Vec3 vec, Vec3 linePoint, Vec3 lineDir) {
  const float squaredLength = glm::dot(lineDir, lineDir);
  if (squaredLength < kFloatEpsilon) return linePoint;
  // Dividing by the squared length lets `lineDir` have any length but zero.
  return linePoint + lineDir * (glm::dot(vec - linePoint, lineDir) / squaredLength);
}

Vec3 ProjectOntoPlane(Vec3 vec, Vec3 planeNormal) { return vec - planeNormal * glm::dot(vec, planeNormal); }

Vec3 ProjectOntoPlane(Vec3 vec, Vec3 planePoint, Vec3 planeNormal) {
  return planePoint + ProjectOntoPlane(vec - planePoint, planeNormal);
}

Vec3 ReflectVector(Vec3 incidentVector, Vec3 reflectionNormal) {
  return incidentVector - 2.f * reflectionNormal * glm::dot(incidentVector, reflectionNormal);
}

Vec3 RotateVectorAroundAxis(Vec3 v, Vec3 axis, float rotationDegree) {
  const Vec3 unitAxis = Normalized(axis);
  return unitAxis == Vec3(0) ? v : glm::angleAxis(glm::radians(rotationDegree), unitAxis) * v;
}

Vec3 GetOrthogonalUnitVector(Vec3 normal) {
  // (-y, x, 0) is perpendicular to `normal` because the products cancel. With x = 0 a normal along
  // z would make that a zero vector, so the x axis is taken instead.
  const Vec3 start = normal.x == 0 ? Vec3(1, 0, 0) : Vec3(-normal.y, normal.x, 0);
  // A normal all but along z leaves a very short start, whose direction is sound all the same.
  return ProjectOntoPlane(start / std::hypot(start.x, start.y), normal);
}

Vec3 GetRandomOrthogonalUnitVector(Vec3 normal) {
  return RotateVectorAroundAxis(GetOrthogonalUnitVector(normal), normal, RandomValue() * 360);
}

float CalcAngleBetweenCCW360(Vec3 from, Vec3 to, Vec3 up) {
  const float angle = UnsignedAngle(from, to);
  // The cross product points a quarter turn on from `from`. With `from` = +x and `up` = +y it is
  // +z, so +z gives 90 and -z gives 360 - 90 = 270.
  return IsSameDirection(glm::cross(from, up), to) ? angle : 360 - angle;
}

float Gradient(Vec3 linePoint, Vec3 lineDir, Vec3 pointsToZeroSide, float lengthOnOneSide, Vec3 p) {
  // Drops the part of `p` that sticks out of the plane spanned by the two directions, so height
  // above it does not count as distance. With `lengthOnOneSide` 4, a point 2 away gives 0.25 on
  // the zero side and 0.75 on the other.
  const Vec3 inPlane = ProjectOntoPlane(p, linePoint, Normalized(glm::cross(lineDir, pointsToZeroSide)));
  const float target = IsSameDirection(inPlane - linePoint, pointsToZeroSide) ? 0 : 1;
  return MapIntoRange(MinDistanceToLine(inPlane, linePoint, lineDir), 0.f, lengthOnOneSide, 0.5f, target);
}

float MinDistanceToLine(Vec3 vec, Vec3 linePoint, Vec3 lineDir) {
  return glm::distance(vec, ProjectOntoLine(vec, linePoint, lineDir));
}

float MinDistanceToLineSegment(Vec2 start, Vec2 end, Vec2 p) {
  const float length = glm::distance(start, end);
  if (length * length == 0) return glm::distance(p, start);
  // Clamping `t` makes the nearer end count for points beyond the segment: from (0, 0) to (4, 0),
  // the point (6, 0) has t = 1.5, cut to 1, and distance 2.
  const float t = pomvel::Clamp01(glm::dot(p - start, end - start) / (length * length));
  return glm::distance(p, start + t * (end - start));
}

float MinDistanceToAABB(Vec3 vec, Vec3 pMin, Vec3 pMax) { return glm::distance(vec, glm::clamp(vec, pMin, pMax)); }

float CalculateCircleMinDistance(Vec3 posA, float radiusA, Vec3 posB, float radiusB) {
  return glm::distance(posA, posB) - radiusA - radiusB;
}

bool IsPointOnLine(Vec2 l0, Vec2 l1, Vec2 p) {
  const Vec2 d = l1 - l0;
  // Measures along the longer axis, so an upright or level segment does not divide by zero. When
  // `l0` equals `l1`, `t` is NaN or infinite and the answer is false.
  const int axis = std::abs(d.x) > std::abs(d.y) ? 0 : 1;
  const float t = (p[axis] - l0[axis]) / d[axis];
  return t >= 0 && t <= 1;
}

std::optional<Vec2> IntersectLines(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1, bool mustBeOnLines) {
  const Vec2 a = a0 - a1;
  const Vec2 b = b0 - b1;
  // Zero for parallel lines, and also when either pair of points coincides.
  const float denominator = Det2(a.x, a.y, b.x, b.y);
  if (denominator == 0) return std::nullopt;

  const Vec2 p = (Det2(a0.x, a0.y, a1.x, a1.y) * b - a * Det2(b0.x, b0.y, b1.x, b1.y)) / denominator;
  if (mustBeOnLines && !(IsPointOnLine(a0, a1, p) && IsPointOnLine(b0, b1, p))) return std::nullopt;
  return p;
}

std::vector<Vec2> IntersectLineRect(Vec2 l0, Vec2 l1, const Rect& rectangle) {
  std::vector<Vec2> hits;
  for (const RectEdge& edge : EdgesOf(rectangle)) {
    if (const auto hit = IntersectLines(l0, l1, edge.from, edge.to, true)) hits.push_back(*hit);
  }
  return hits;
}

std::optional<Vec2> IntersectLineRect(Vec2 l0, Vec2 l1, const Rect& rectangle, int& side) {
  for (const RectEdge& edge : EdgesOf(rectangle)) {
    if (const auto hit = IntersectLines(l0, l1, edge.from, edge.to, true)) {
      side = edge.side;
      return hit;
    }
  }
  side = 0;
  return std::nullopt;
}

}  // namespace pomvel::QNMathHelper

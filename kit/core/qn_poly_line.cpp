#include "kit/core/qn_poly_line.h"

#include <ranges>

#include "engine/base/errors.h"

namespace pomvel::QNPolyLine {
namespace {

/// Goes on outwards from the first of `points` by the fraction `beyond` of `length`. Points that merely repeat the
/// first give no direction, so the next one that differs is asked.
Vec3 Extrapolate(const auto& points, float beyond, float length) {
  const Vec3 end = points.front();
  for (const Vec3& inner : points) {
    const Vec3 outwards = end - inner;
    const float share = glm::length(outwards) / length;
    if (share > 0) return end + outwards * beyond / share;
  }
  return end;
}

}  // namespace

float CalcLength(std::span<const Vec3> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

Vec3 GetPoint(std::span<const Vec3> points, float t, bool isClamped) {
  if (points.size() < 2) throw ArgumentError("no points");
  const float length = CalcLength(points);
  if (t <= 0) return isClamped ? points.front() : Extrapolate(points, -t, length);
  if (t >= 1) return isClamped ? points.back() : Extrapolate(points | std::views::reverse, t - 1, length);

  float covered = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float from = covered / length;
    covered += glm::distance(points[i - 1], points[i]);
    const float to = covered / length;
    if (from < to && from <= t && t <= to) {
      const float u = (t - from) / (to - from);
      return points[i - 1] * (1 - u) + points[i] * u;
    }
  }
  return points.front();
}

}  // namespace pomvel::QNPolyLine

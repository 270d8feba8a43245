#include "kit/extras/geometry/outlines.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "kit/extras/math/qn_math_helper.h"

namespace pomvel::QNPolygonMath {
namespace {

using QNMathHelper::GetWrapped;
using QNMathHelper::MinDistanceToLineSegment;

constexpr int kSimplifyDepth = 32;

/// The first of the points between `start` and `end` that stray farthest from the segment, if that is too far.
std::optional<int> FindSplit(std::span<const Vec2> points, int start, int end, float epsilon) {
  std::optional<int> split;
  float farthest = std::max(epsilon, 0.f);
  for (int i = start + 1; i < end; ++i) {
    if (const float distance = MinDistanceToLineSegment(points[start], points[end], points[i]); distance > farthest) {
      farthest = distance;
      split = i;
    }
  }
  return split;
}

}  // namespace

bool IsClockwise(std::span<const Vec2> polygon) {
  float sum = 0;
  for (int i = 0; i < std::ssize(polygon); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = GetWrapped(polygon, i + 1);
    sum += (b.x - a.x) * (a.y + b.y);
  }
  return sum >= 0;
}

bool IsConvex(std::span<const Vec2> points) {
  bool turnsLeft = false;
  bool turnsRight = false;
  for (int i = 0; i < std::ssize(points) && !(turnsLeft && turnsRight); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = GetWrapped(points, i + 1);
    const Vec2 c = GetWrapped(points, i + 2);
    const float turn = IsConvex_CrossProductLength(a.x, a.y, b.x, b.y, c.x, c.y);
    turnsLeft |= turn < 0;
    turnsRight |= turn > 0;
  }
  return !(turnsLeft && turnsRight);
}

float IsConvex_CrossProductLength(float Ax, float Ay, float Bx, float By, float Cx, float Cy) {
  return QNMathHelper::Det2(Ax - Bx, Ay - By, Cx - Bx, Cy - By);
}

bool SimplePolygonContainsPoint(std::span<const Vec2> polygon, Vec2 testP) {
  if (polygon.size() < 3) return false;
  bool isInside = false;
  Vec2 previous = polygon.back();
  for (const Vec2& point : polygon) {
    const bool spansRay = (point.y > testP.y) != (previous.y > testP.y);
    if (spansRay && testP.x < (previous.x - point.x) * (testP.y - point.y) / (previous.y - point.y) + point.x) {
      isInside = !isInside;
    }
    previous = point;
  }
  return isInside;
}

bool HasPolygonIntersections(std::span<const Vec2> polygon, float epsilon) {
  for (int a = 0; a < std::ssize(polygon); ++a) {
    for (int b = a + 1; b < std::ssize(polygon); ++b) {
      const Vec2 ends[] = {polygon[a], polygon[a + 1], polygon[b], GetWrapped(polygon, b + 1)};
      const auto crossing = QNMathHelper::IntersectLines(ends[0], ends[1], ends[2], ends[3], true);
      const auto isClearOf = [&](Vec2 end) { return glm::distance(*crossing, end) > epsilon; };
      if (crossing && std::ranges::all_of(ends, isClearOf)) return true;
    }
  }
  return false;
}

QNTuple<int, Vec2, Vec2> FindNearestPolygonEdge(std::span<const Vec2> polygon, Vec2 pos) {
  QNTuple<int, Vec2, Vec2> nearest(0, Vec2(0), Vec2(0));
  float least = std::numeric_limits<float>::max();
  for (int i = 0; i < std::ssize(polygon); ++i) {
    const Vec2 end = GetWrapped(polygon, i + 1);
    if (const float distance = MinDistanceToLineSegment(polygon[i], end, pos); distance < least) {
      least = distance;
      nearest = {i, polygon[i], end};
    }
  }
  return nearest;
}

std::vector<Vec2> ConvexHull(std::span<const Vec2> points, float epsilon) {
  if (points.size() <= 3) return {points.begin(), points.end()};
  std::vector<Vec2> hull{*std::ranges::min_element(points, {}, [](Vec2 point) { return point.x; })};
  while (hull.size() <= points.size()) {
    const Vec2 next = ConvexHull_next_hull_pt(points, hull.back());
    if (!(glm::distance(next, hull.front()) > epsilon)) break;
    hull.push_back(next);
  }
  return hull;
}

int ConvexHull_turn(Vec2 p, Vec2 q, Vec2 r) {
  const float turn = QNMathHelper::Det2(q.x - p.x, r.x - p.x, q.y - p.y, r.y - p.y);
  return (turn > 0) - (turn < 0);
}

Vec2 ConvexHull_next_hull_pt(std::span<const Vec2> points, Vec2 p) {
  Vec2 q = p;
  for (const Vec2& r : points) {
    const int turn = ConvexHull_turn(p, q, r);
    if (turn < 0 || (turn == 0 && glm::distance(p, r) > glm::distance(p, q))) q = r;
  }
  return q;
}

std::vector<Vec2> SimplifyPolygon(std::span<const Vec2> pointList, float epsilon) {
  return SimplifyPolygon(pointList, 0, static_cast<int>(pointList.size()) - 1, epsilon, kSimplifyDepth);
}

std::vector<Vec2> SimplifyPolygon(std::span<const Vec2> pointList, int start, int end, float epsilon, int depthLimit) {
  if (pointList.size() < 3) return {pointList.begin(), pointList.end()};
  if (std::min(start, end) < 0 || std::max(start, end) >= std::ssize(pointList)) throw IndexOutOfRangeError();

  struct Stretch {
    int start;
    int end;
    int splitsLeft;
  };
  // A stack of our own, since the caller chooses the depth.
  std::vector<Stretch> waiting{{start, end, depthLimit}};
  std::vector<Vec2> kept{pointList[start]};
  while (!waiting.empty()) {
    const Stretch stretch = waiting.back();
    waiting.pop_back();
    const auto split =
        stretch.splitsLeft > 0 ? FindSplit(pointList, stretch.start, stretch.end, epsilon) : std::nullopt;
    if (split) {
      waiting.push_back({*split, stretch.end, stretch.splitsLeft - 1});
      waiting.push_back({stretch.start, *split, stretch.splitsLeft - 1});
    } else {
      kept.push_back(pointList[stretch.end]);
    }
  }
  return kept;
}

}  // namespace pomvel::QNPolygonMath

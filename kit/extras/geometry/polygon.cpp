/*
 * Turns an outline into edges, a bounding box and triangles. Wrapped indexes let the edge loops
 * close the outline without a special case for its last side, and edge comparisons share one
 * measure that ignores direction. Point tests run on triangles built from `Points` at that moment,
 * so `Bounds` is the one stored result that an edit of `Points` can leave stale.
 */
#include "kit/extras/geometry/polygon.h"

#include <algorithm>
#include <limits>

#include "engine/base/format.h"
#include "engine/render/gizmos.h"
#include "kit/extras/geometry/delaunay.h"
#include "kit/extras/geometry/triangle.h"
#include "kit/extras/math/qn_math_helper.h"

namespace pomvel::QNPolygonMath {
namespace {

constexpr float kShortestEdge = 0.001f;

/// The distance between the worse matched ends of two edges, whichever way round fits better.
float Mismatch(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
  // For (0,0)-(1,0) against (1,0)-(0,0), the first pairing gives 1 and the swapped one 0, so the
  // result is 0.
  return std::min(std::max(glm::distance(a0, b0), glm::distance(a1, b1)),
                  std::max(glm::distance(a0, b1), glm::distance(a1, b0)));
}

}  // namespace

Polygon::Polygon(std::vector<Vec2> points) : Points(std::move(points)) { RecalcBounds(); }

void Polygon::RecalcBounds() {
  // `front()` on an empty list is undefined, so this check has to come first.
  if (Points.empty()) throw InvalidOperationError("a polygon needs at least one point");
  Vec2 min = Points.front();
  Vec2 max = min;
  for (const Vec2& point : Points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Bounds = Rect::FromCorners(min, max);
}

void Polygon::Scale(float f) {
  // Taken once before any point moves, since `Bounds` keeps describing the old outline until the
  // recalculation below.
  const Vec2 center = Bounds.Center();
  for (Vec2& point : Points) point = center + (point - center) * f;
  RecalcBounds();
}

Vec2 Polygon::Get(int i) const { return QNMathHelper::GetWrapped(Points, i); }

Vec3 Polygon::Get3D(int i) const {
  const Vec2 point = Get(i);
  return {point.x, 0, point.y};
}

bool Polygon::IsCornerPoint(Vec2 point, float epsilon) const {
  return std::ranges::any_of(Points, [&](Vec2 corner) { return glm::distance(corner, point) <= epsilon; });
}

Generator<Edge> Polygon::EnumEdges() const { return Generator<Edge>(&Polygon::WalkEdges, this); }

Generator<Edge> Polygon::WalkEdges() const {
  for (int i = 0; i < Count(); ++i) co_yield Edge(Get(i), Get(i + 1));
}

bool Polygon::HasEdge(Vec2 a, Vec2 b, float epsilon) const {
  for (int i = 0; i < Count(); ++i) {
    // At the last `i` the second index wraps to the first point, which brings in the closing edge.
    if (Mismatch(a, b, Get(i), Get(i + 1)) <= epsilon) return true;
  }
  return false;
}

bool Polygon::HasEdgeInCommon(std::span<const Edge> edges, float epsilon) const {
  return std::ranges::any_of(edges, [&](const Edge& edge) { return HasEdge(edge.a, edge.b, epsilon); });
}

float Polygon::MinEdgePointsDistance(std::span<const Edge> edges) const {
  // Stays at the largest float when `edges` is empty, so such a call reads as "nothing near".
  float least = std::numeric_limits<float>::max();
  for (const Edge& edge : edges) {
    for (int i = 0; i < Count(); ++i) least = std::min(least, Mismatch(edge.a, edge.b, Get(i), Get(i + 1)));
  }
  return least;
}

Triangles Polygon::Triangulate() const {
  std::vector<Vec2> outline;
  for (int i = 0; i < Count(); ++i) {
    // The first point is compared with the last, so an outline that repeats its start at the end
    // loses that duplicate. A list of three is exempt and reaches the `Triangle` constructor
    // whole, which throws if the points coincide.
    if (Count() == 3 || glm::distance(Get(i), Get(i - 1)) > kShortestEdge) outline.push_back(Points[i]);
  }
  if (outline.size() < 3) return {};
  if (outline.size() == 3) return {std::make_shared<Triangle>(std::move(outline))};
  if (OverrideTriangulateAlgorithm) return OverrideTriangulateAlgorithm(outline);

  Triangles triangles;
  for (const auto& [a, b, c] : ConstrainedDelaunay(outline)) triangles.push_back(std::make_shared<Triangle>(a, b, c));
  return triangles;
}

bool Polygon::Contains(Vec2 p) const {
  // The list holds `Triangle` objects, whose override does the test, so this does not call itself
  // again.
  return std::ranges::any_of(Triangulate(), [p](const auto& triangle) { return triangle->Contains(p); });
}

std::string Polygon::ToString() const {
  std::string text;
  for (const Vec2& point : Points) text += Format("{0} | ", point);
  return text;
}

void Polygon::DrawDebugOutline(Vec3 root, Color color) const {
  Gizmos::SetColor(color);
  for (int i = 0; i < Count(); ++i) Gizmos::DrawLine(root + Get3D(i), root + Get3D(i + 1));
}

}  // namespace pomvel::QNPolygonMath

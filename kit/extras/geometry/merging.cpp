#include "kit/extras/geometry/merging.h"

#include <algorithm>

#include "engine/base/log.h"

namespace pomvel::QNPolygonMath {
namespace {

std::shared_ptr<Triangle> Take(Triangles& triangles, Triangles::iterator which) {
  std::shared_ptr<Triangle> taken = *which;
  triangles.erase(which);
  return taken;
}

/// The first of the triangles that fit an edge of `polygon` best; null when none shares one.
std::shared_ptr<Triangle> TakeNeighbour(Triangles& triangles, const Polygon& polygon, float epsilon) {
  const std::vector<Edge> edges = polygon.EnumEdges().ToVector();
  const auto mismatch = [&](const auto& triangle) { return triangle->MinEdgePointsDistance(edges); };
  std::vector<float> mismatches(triangles.size());
  std::ranges::transform(triangles, mismatches.begin(), mismatch);
  const auto best = triangles.begin() + (std::ranges::min_element(mismatches) - mismatches.begin());
  return (*best)->HasEdgeInCommon(edges, epsilon) ? Take(triangles, best) : nullptr;
}

}  // namespace

Polygons CollapseTriangles(Triangles tris, float epsilon, int maxSteps) {
  if (tris.size() <= 1) return {tris.begin(), tris.end()};

  Polygons result{std::make_shared<Polygon>(Take(tris, tris.begin())->Points)};
  for (int step = 1; step < maxSteps && !tris.empty(); ++step) {
    if (const auto neighbour = TakeNeighbour(tris, *result.back(), epsilon)) {
      CollapseTriangles_AddCommonTri(*result.back(), *neighbour, epsilon);
    } else {
      result.push_back(Take(tris, tris.begin()));
    }
  }
  result.insert(result.end(), tris.begin(), tris.end());
  return result;
}

void CollapseTriangles_AddCommonTri(Polygon& poly, const Triangle& tri, float epsilon) {
  if (tri.Bounds.width <= epsilon || tri.Bounds.height <= epsilon) {
    Log::Error("this should not happend");
    return;
  }
  const int count = static_cast<int>(poly.Points.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 a = poly.Get(i);
    const Vec2 b = poly.Get(i + 1);
    if (!tri.HasEdge(a, b, epsilon)) continue;
    poly.Points.insert(poly.Points.begin() + (i + 1) % count, tri.OtherPoint(a, b, epsilon));
    poly.RecalcBounds();
    return;
  }
}

}  // namespace pomvel::QNPolygonMath

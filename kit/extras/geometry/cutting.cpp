#include "kit/extras/geometry/cutting.h"

#include <algorithm>
#include <optional>

#include "kit/extras/geometry/merging.h"
#include "kit/extras/geometry/outlines.h"
#include "kit/extras/math/qn_math_helper.h"

namespace pomvel::QNPolygonMath {
namespace {

/// How far a cut runs on past its two points, in its own lengths for each unit of the triangle's radius.
constexpr float kReach = 10;

using Outlines = std::vector<std::vector<Vec2>>;
using Crossing = std::optional<Vec2>;

/// `iAB` is where the cut crosses the edge from corner A to corner B. A lone crossing is joined to the corner opposite.
Outlines Split(const Triangle& tri, Crossing i01, Crossing i02, Crossing i12) {
  const auto [p0, p1, p2] = tri.Corners();
  if (i01 && i02 && i12) return {tri.Points};
  if (i02 && i12) return {{p0, p1, *i12, *i02}, {*i02, *i12, p2}};
  if (i01 && i12) return {{p0, p2, *i12, *i01}, {*i01, *i12, p1}};
  if (i01 && i02) return {{p1, p2, *i02, *i01}, {*i02, *i01, p0}};
  if (i01) return {{p0, *i01, p2}, {p2, *i01, p1}};
  if (i02) return {{p0, *i02, p1}, {p1, *i02, p2}};
  if (i12) return {{p0, *i12, p2}, {p0, *i12, p1}};
  return {tri.Points};
}

/// The lists that `expand` makes of the polygons, one after the other.
auto Concatenated(const auto& polygons, const auto& expand) {
  decltype(expand(*polygons.front())) all;
  for (const auto& polygon : polygons) std::ranges::move(expand(*polygon), std::back_inserter(all));
  return all;
}

}  // namespace

Polygons CutTriangleWithLine(const Triangle& tri, Vec2 l0, Vec2 l1, float epsilon) {
  const Vec2 overshoot = (l1 - l0) * tri.EnclosingSphereRadius * kReach;
  const auto crossing = [&](Vec2 from, Vec2 to) -> Crossing {
    const Crossing point = QNMathHelper::IntersectLines(l0 - overshoot, l1 + overshoot, from, to, true);
    return point && !tri.IsCornerPoint(*point, epsilon) ? point : std::nullopt;
  };
  const auto [p0, p1, p2] = tri.Corners();

  Polygons pieces;
  for (std::vector<Vec2>& outline : Split(tri, crossing(p0, p1), crossing(p0, p2), crossing(p1, p2))) {
    auto piece = std::make_shared<Polygon>(std::move(outline));
    if (!piece->Bounds.IsEmpty()) pieces.push_back(std::move(piece));
  }
  return pieces;
}

Polygons CutPolygonWithLine(const Polygon& p, Vec2 l0, Vec2 l1, float epsilon) {
  return Concatenated(p.Triangulate(), [&](const Triangle& tri) { return CutTriangleWithLine(tri, l0, l1, epsilon); });
}

Polygons IntersectPolygonWithAABB(std::span<const Vec2> polygon, const Rect& rect, float epsilon, int maxSteps) {
  if (polygon.size() < 3) return {};
  const auto whole = std::make_shared<Polygon>(std::vector(polygon.begin(), polygon.end()));
  if (std::ranges::all_of(polygon, [&](Vec2 point) { return rect.Contains(point); })) return {whole};

  Polygons pieces;
  for (const auto& triangle : whole->Triangulate()) {
    if (triangle->Bounds.Overlaps(rect)) pieces.push_back(triangle);
  }
  const Vec2 corners[] = {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}, rect.Min()};
  for (int side = 0; side < 4; ++side) {
    pieces = Concatenated(pieces, [&](const Polygon& piece) {
      return CutPolygonWithLine(piece, corners[side], corners[side + 1], epsilon);
    });
  }
  std::erase_if(pieces, [&](const auto& piece) { return !rect.Contains(piece->Bounds.Center()); });

  pieces = CollapseTriangles(Concatenated(pieces, std::mem_fn(&Polygon::Triangulate)), epsilon, maxSteps);
  for (auto& piece : pieces) {
    // A triangle that has grown would go on answering for its first three points only, so each becomes a plain polygon.
    piece = std::make_shared<Polygon>(*piece);
    piece->Points = SimplifyPolygon(piece->Points, epsilon);
  }
  return pieces;
}

}  // namespace pomvel::QNPolygonMath

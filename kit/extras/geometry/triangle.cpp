/*
 * Answers side, area and overlap questions for triangles. Area and containment both rest on one
 * cross product, `Contains_sign`, and overlap rests on containment. The rounding allowance in
 * `IsOnEdge` therefore reaches overlaps too, and triangles that merely touch at a corner count as
 * overlapping.
 */
#include "kit/extras/geometry/triangle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/extras/math/qn_math_helper.h"

namespace pomvel::QNPolygonMath {
namespace {

/// The distance to a slanted edge rounds at each of its steps, so a point right on the edge comes out a few units of
/// the last place of the edge's coordinates away from it.
bool IsOnEdge(Vec2 from, Vec2 to, Vec2 p) {
  constexpr float kUnitsOfTheLastPlace = 16;
  const float largest = std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y)});
  // Grows with the coordinates as their rounding does: for a largest coordinate of 100 it is about
  // 0.00019.
  const float slack = kUnitsOfTheLastPlace * std::numeric_limits<float>::epsilon() * largest;
  return QNMathHelper::MinDistanceToLineSegment(from, to, p) <= slack;
}

}  // namespace

Triangle::Triangle(std::vector<Vec2> points) : Polygon(std::move(points)) { Init(); }

void Triangle::Init() {
  // Throws for one or two points, before anything is computed from them.
  const auto [p0, p1, p2] = Corners();
  const Vec2 center = (p0 + p1 + p2) / 3.f;
  EnclosingSpherePosition = center;
  EnclosingSphereRadius = std::max({glm::distance(center, p0), glm::distance(center, p1), glm::distance(center, p2)});
  if (Bounds.width <= 1e-6f && Bounds.height <= 1e-6f) throw Error("this is not a triangle, this is crap");
}

std::array<Vec2, 3> Triangle::Corners() const {
  if (Points.size() < 3) throw IndexOutOfRangeError();
  return {Points[0], Points[1], Points[2]};
}

float Triangle::Area() const {
  const auto [p0, p1, p2] = Corners();
  // Half the cross product of the two sides that leave `p0`: (0,0), (2,0), (0,2) give 4 * 0.5 = 2.
  return Contains_sign(p1, p2, p0) * 0.5f;
}

float Triangle::Contains_sign(Vec2 p1, Vec2 p2, Vec2 p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool Triangle::Contains(Vec2 p) const {
  const auto [p0, p1, p2] = Corners();
  const auto isRightOf = [p](Vec2 from, Vec2 to) { return Contains_sign(p, from, to) < 0; };
  // Inside, the point is on the same side of all three edges, whichever way they wind. A point
  // right on an edge gives zero, which counts as not right, so in a clockwise triangle the answers
  // can differ and the edge test below decides.
  if (isRightOf(p0, p1) == isRightOf(p1, p2) && isRightOf(p1, p2) == isRightOf(p2, p0)) return true;

  return IsOnEdge(p0, p1, p) || IsOnEdge(p1, p2, p) || IsOnEdge(p2, p0, p);
}

bool Triangle::Overlaps(const Triangle& other) const {
  const auto holdsCornerOf = [](const Triangle& holder, const Triangle& held) {
    return std::ranges::any_of(held.Corners(), [&](Vec2 corner) { return holder.Contains(corner); });
  };
  // Both directions are needed: a small triangle inside a large one holds none of the large one's
  // corners.
  return holdsCornerOf(*this, other) || holdsCornerOf(other, *this);
}

Vec2 Triangle::OtherPoint(Vec2 a, Vec2 b, float /*epsilon*/) const {
  const auto distanceToEnds = [=](Vec2 corner) { return std::min(glm::distance(corner, a), glm::distance(corner, b)); };
  const std::array<Vec2, 3> corners = Corners();
  // The edge's own corners score 0. For (0,0), (4,0), (0,3) and the edge between the first two,
  // the scores are 0, 0 and 3.
  return *std::ranges::max_element(corners, {}, distanceToEnds);
}

bool TriangleSoup::Overlaps(const TriangleSoup& other) const {
  return std::ranges::any_of(Triangles, [&](const auto& own) {
    return std::ranges::any_of(other.Triangles, [&](const auto& theirs) { return own->Overlaps(*theirs); });
  });
}

void TriangleSoup::DrawDebugOutline(Vec3 root, Color color) const {
  for (const auto& triangle : Triangles) triangle->DrawDebugOutline(root, color);
}

}  // namespace pomvel::QNPolygonMath

#pragma once

#include <array>

#include "kit/extras/geometry/polygon.h"

namespace pomvel::QNPolygonMath {

/// A polygon of three points and a circle around them. Its own operations read only the first three of `Points`, and
/// throw `IndexOutOfRangeError` when there are fewer.
class Triangle final : public Polygon {
 public:
  /// Throws when all points are one. Three in a row are allowed.
  explicit Triangle(std::vector<Vec2> points);
  Triangle(Vec2 a, Vec2 b, Vec2 c) : Triangle(std::vector{a, b, c}) {}

  std::array<Vec2, 3> Corners() const;
  /// Negative when the corners run clockwise.
  float Area() const;
  /// The edges belong to the triangle, in either winding, to within the rounding of their coordinates.
  bool Contains(Vec2 p) const override;
  /// Whether either holds a corner of the other. Crossing edges alone, as in a six-pointed star, do not count.
  bool Overlaps(const Triangle& other) const;
  /// The corner farthest from both ends of the edge from `a` to `b`.
  Vec2 OtherPoint(Vec2 a, Vec2 b, float epsilon) const;

  /// Its sign tells on which side of the line through `p2` and `p3` the point `p1` lies.
  static float Contains_sign(Vec2 p1, Vec2 p2, Vec2 p3);

  // The centroid and the distance to the farthest corner, as they were when the triangle was built.
  Vec2 EnclosingSpherePosition;
  float EnclosingSphereRadius = 0;

 private:
  void Init();
};

/// Triangles in no particular arrangement.
struct TriangleSoup {
  explicit TriangleSoup(QNPolygonMath::Triangles triangles) : Triangles(std::move(triangles)) {}

  bool Overlaps(const TriangleSoup& other) const;
  void DrawDebugOutline(Vec3 root, Color color) const;

  QNPolygonMath::Triangles Triangles;
};

}  // namespace pomvel::QNPolygonMath

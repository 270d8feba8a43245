#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/generator.h"
#include "engine/base/shapes.h"
#include "kit/core/qn_tuple.h"

/// Polygons in the plane, with y up. An outline is a list of points whose last joins its first; either winding will do.
namespace pomvel::QNPolygonMath {

class Polygon;
class Triangle;

/// From `a` to `b`.
using Edge = QNTuple<Vec2, Vec2>;

// Lists share their members, so one triangle can be in several and stay a triangle in a list of polygons.
using Polygons = std::vector<std::shared_ptr<Polygon>>;
using Triangles = std::vector<std::shared_ptr<Triangle>>;

/// When set, triangulates every outline of more than three points in place of the built-in algorithm. Operations on
/// polygons may run on any thread, as long as nobody changes this meanwhile.
inline std::function<Triangles(const std::vector<Vec2>&)> OverrideTriangulateAlgorithm;

/// An outline and the rectangle around it. Whoever edits `Points` calls `RecalcBounds`.
class Polygon {
 public:
  /// Throws `InvalidOperationError` without any point.
  explicit Polygon(std::vector<Vec2> points);
  virtual ~Polygon() = default;

  void RecalcBounds();
  /// About the centre of `Bounds`.
  void Scale(float f);

  /// The index wraps: -1 is the last point.
  Vec2 Get(int i) const;
  /// The same point lying in the XZ plane.
  Vec3 Get3D(int i) const;
  bool IsCornerPoint(Vec2 point, float epsilon) const;

  /// Each walk reads the points as it goes; the polygon must outlive the walks.
  Generator<Edge> EnumEdges() const;
  /// In either direction.
  bool HasEdge(Vec2 a, Vec2 b, float epsilon) const;
  bool HasEdgeInCommon(std::span<const Edge> edges, float epsilon) const;
  /// How nearly one of `edges` is an edge of this polygon: the distance between the worse matched of their ends.
  float MinEdgePointsDistance(std::span<const Edge> edges) const;

  /// Constrained Delaunay triangles that cover exactly the inside; of an outline that crosses itself, what the even-odd
  /// rule calls inside. Points within 0.001 of their predecessor are left out.
  Triangles Triangulate() const;
  /// Triangulates anew on every call; `SimplePolygonContainsPoint` is the cheap test.
  virtual bool Contains(Vec2 p) const;

  /// "(1.0, 2.0) | (3.0, 4.5) | "
  virtual std::string ToString() const;
  /// Gizmo lines in the XZ plane, offset by `root`.
  void DrawDebugOutline(Vec3 root, Color color) const;

  std::vector<Vec2> Points;
  Rect Bounds;

 private:
  int Count() const { return static_cast<int>(Points.size()); }
  Generator<Edge> WalkEdges() const;
};

}  // namespace pomvel::QNPolygonMath

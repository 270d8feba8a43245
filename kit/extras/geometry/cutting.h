#pragma once

#include "kit/extras/geometry/triangle.h"

namespace pomvel::QNPolygonMath {

/// The pieces, of three or four points and either winding, on both sides of the line through `l0` and `l1`. The line is
/// not endless: it runs on past each point by ten times its own length times the triangle's radius. Crossings within
/// `epsilon` of a corner count as that corner.
Polygons CutTriangleWithLine(const Triangle& tri, Vec2 l0, Vec2 l1, float epsilon);

/// Cuts each of the polygon's triangles. The pieces are not joined up again.
Polygons CutPolygonWithLine(const Polygon& p, Vec2 l0, Vec2 l1, float epsilon);

/// What lies of an outline inside a rectangle, merged in up to `maxSteps` steps and simplified. Each `Bounds` is that
/// from before simplifying. It is made for shapes a unit or more across: cuts fall short of tiny triangles, and
/// triangulating drops tiny edges. Scale smaller ones up first.
Polygons IntersectPolygonWithAABB(std::span<const Vec2> polygon, const Rect& rect, float epsilon, int maxSteps);

}  // namespace pomvel::QNPolygonMath

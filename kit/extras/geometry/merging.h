#pragma once

#include "kit/extras/geometry/triangle.h"

namespace pomvel::QNPolygonMath {

/// Greedily joins triangles that share an edge into polygons, in at most `maxSteps` - 1 steps; those it does not get to
/// follow unchanged. The first polygon is new. Each further one is one of the given triangles, grown in place.
Polygons CollapseTriangles(Triangles tris, float epsilon, int maxSteps);

/// Pushes the first edge of `poly` that `tri` shares out to the third corner of `tri`. A triangle no more than
/// `epsilon` wide or high is logged as an error and left out.
void CollapseTriangles_AddCommonTri(Polygon& poly, const Triangle& tri, float epsilon);

}  // namespace pomvel::QNPolygonMath

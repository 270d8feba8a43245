#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "kit/core/qn_tuple.h"

// What can be done with a bare list of points.

namespace pomvel::QNPolygonMath {

/// Also true for an outline without area.
bool IsClockwise(std::span<const Vec2> polygon);

/// Whether all turns go the same way, which they also do in a star drawn with one stroke.
bool IsConvex(std::span<const Vec2> points);
/// The turn at B: its sign is the direction.
float IsConvex_CrossProductLength(float Ax, float Ay, float Bx, float By, float Cx, float Cy);

/// By the even-odd rule. Left and lower edges are inside, right and upper ones are not.
bool SimplePolygonContainsPoint(std::span<const Vec2> polygon, Vec2 testP);

/// Whether two edges cross farther than `epsilon` from all their ends.
bool HasPolygonIntersections(std::span<const Vec2> polygon, float epsilon);

/// The index, start and end of the first of the nearest edges; zeros without any.
QNTuple<int, Vec2, Vec2> FindNearestPolygonEdge(std::span<const Vec2> polygon, Vec2 pos);

/// Wraps the points counter-clockwise, from the first of the leftmost until it is back within `epsilon` of that one.
/// A start in the middle of a straight side is never met again: then the walk repeats corners until it has taken one
/// step for each point. Three points or fewer come back as they are.
std::vector<Vec2> ConvexHull(std::span<const Vec2> points, float epsilon);
/// 1 when `r` is left of the direction from `p` to `q`, -1 when right, and 0 in line.
int ConvexHull_turn(Vec2 p, Vec2 q, Vec2 r);
/// The farthest point that leaves none to the right, seen from `p`.
Vec2 ConvexHull_next_hull_pt(std::span<const Vec2> points, Vec2 p);

/// Ramer-Douglas-Peucker: drops the points of an open chain that stray no more than `epsilon`. Both ends always stay.
/// A negative `epsilon` counts as 0.
std::vector<Vec2> SimplifyPolygon(std::span<const Vec2> pointList, float epsilon);
/// The same for the points from `start` to `end`, splitting at most `depthLimit` levels deep.
std::vector<Vec2> SimplifyPolygon(std::span<const Vec2> pointList, int start, int end, float epsilon, int depthLimit);

}  // namespace pomvel::QNPolygonMath

#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "kit/core/qn_tuple.h"

namespace pomvel::QNImageVectorization {

using Line = std::vector<Vec2>;

/// Joins a point of one line to a point of another.
struct Connection {
  int LineIndexA = 0;
  int LineIndexB = 0;
  int PointIndexA = 0;
  int PointIndexB = 0;

  bool operator==(const Connection&) const = default;
  std::string ToString() const;
};

/// Added to the distance from `p` to `q`, to put some points at a disadvantage.
using AdditionalDistance = std::function<float(Vec2 p, Vec2 q)>;

/// The index of the first nearest point, where lying in `preferredDir` is worth up to half a unit; 0 without any.
int FindNearest(std::span<const Vec2> l, Vec2 p, Vec2 preferredDir,
                const AdditionalDistance& additionalDistanceFun = {});

/// The line and the point of it that are nearest to `p`; zeros when there is no other line with a point.
QNTuple<int, int> FindLineInDist(std::span<const Line> lines, int ignoreThisLineIndex, Vec2 p);

namespace internal {

/// For each line in turn, its ends that are nearer than `maxDistance` to a point of another line. When both ends would
/// go to the same point, only the nearer one does.
std::vector<Connection> ConnectEnds(std::span<const Line> lines, float maxDistance);

/// How many points tie for the nearest. They are measured from the farthest along `preferredDir` backwards.
int CountNearest(std::span<const Vec2> l, Vec2 p, Vec2 preferredDir,
                 const AdditionalDistance& additionalDistanceFun = {});

/// Reverses what lies between each two segments that meet, taking the line as closed.
void RemoveCrossings(Line& line);
/// Swaps neighbouring points where the segments before and after them meet, taking the line as closed.
void RemoveTwists(Line& line);
/// Reverses the points from `a` to `b`.
void FlipPart(Line& line, int a, int b);

/// Whether the segment meets the line between its points `lBegin` and `lEnd`.
bool IsSegmentIntersectingLine(Vec2 a0, Vec2 a1, int lBegin, int lEnd, std::span<const Vec2> l);

}  // namespace internal
}  // namespace pomvel::QNImageVectorization

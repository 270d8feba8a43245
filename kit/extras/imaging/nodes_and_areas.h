#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "kit/extras/imaging/polylines.h"

// Traced lines, lifted into the world: the point (u, v) goes to `axisX` * u + `axisY` * v.

namespace pomvel::QNImageVectorization {

struct Node {
  int Id = 0;
  Vec3 Position;
  /// Nodes of the same list, which keeps them alive.
  std::vector<Node*> Connected;
  Vec2 OldPosition2D;

  /// The way on, for someone who came from `notThisOne`; null at a dead end.
  Node* GetOtherConnected(const Node* notThisOne) const;
  std::string ToString() const;
};

/// A node for every point, numbered from 1, linked along the lines and across the connections. A connection to a point
/// that does not exist throws `KeyNotFoundError`.
std::vector<std::unique_ptr<Node>> CreateNodes(std::span<const Line> lines, std::span<const Connection> connections,
                                               Vec3 axisX, Vec3 axisY);

/// A coloured polygon. "Old" means in the image.
struct Area {
  pomvel::Color Color;
  Vec3 Center;
  std::vector<Vec3> Points;
  /// The mean of all points but the last, which in a closed outline repeats the first.
  Vec2 CenterOld;
  std::vector<Vec2> PointsOld;
};

/// An area for every line of three points or more. Throws `IndexOutOfRangeError` when such a line has no colour.
std::vector<Area> CreateAreas(std::span<const Line> lines, std::span<const Connection> connections,
                              std::span<const Color> colours, Vec3 axisX, Vec3 axisY);

namespace internal {

/// The direction of `other` in the image, in radians from -pi to pi.
float NodeAngle(const Node& center, const Node& other);

}  // namespace internal
}  // namespace pomvel::QNImageVectorization

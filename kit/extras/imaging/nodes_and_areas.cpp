/*
 * Turns traced lines into a graph of linked nodes or into coloured polygons, both placed in the
 * world by `Lift`. `CreateNodes` makes every node before it adds the connections, since these may
 * lead to later lines. Nodes refer to each other by plain pointer, so the returned list must
 * outlive their use.
 */
#include "kit/extras/imaging/nodes_and_areas.h"

#include <algorithm>
#include <numeric>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace pomvel::QNImageVectorization {
namespace {

Vec3 Lift(Vec2 point, Vec3 axisX, Vec3 axisY) { return axisX * point.x + axisY * point.y; }

// Links go both ways, so a look at `a` is enough to find an old one. A node linked to itself is
// entered once.
void Link(Node& a, Node& b) {
  if (std::ranges::count(a.Connected, &b) > 0) return;
  a.Connected.push_back(&b);
  if (&a != &b) b.Connected.push_back(&a);
}

}  // namespace

Node* Node::GetOtherConnected(const Node* notThisOne) const {
  const auto other = std::ranges::find_if(Connected, [=](const Node* node) { return node != notThisOne; });
  return other == Connected.end() ? nullptr : *other;
}

std::string Node::ToString() const {
  std::string neighbours;
  for (const Node* node : Connected) neighbours += Format("{0} | ", node->Id);
  return Format("[Node Id={0} Pos={1} Conns={2}]", Id, Position, neighbours);
}

std::vector<std::unique_ptr<Node>> CreateNodes(std::span<const Line> lines, std::span<const Connection> connections,
                                               Vec3 axisX, Vec3 axisY) {
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<std::size_t> firstNodeOfLine;
  for (const Line& line : lines) {
    firstNodeOfLine.push_back(nodes.size());
    Node* previous = nullptr;
    for (const Vec2& point : line) {
      const int id = static_cast<int>(nodes.size()) + 1;
      // Each node has its own allocation, so pointers to it survive the growth of `nodes`.
      Node& node = *nodes.emplace_back(std::make_unique<Node>(Node{id, Lift(point, axisX, axisY), {}, point}));
      if (previous) Link(*previous, node);
      previous = &node;
    }
  }

  const auto nodeAt = [&](int line, int point) -> Node& {
    if (line < 0 || line >= std::ssize(lines) || point < 0 || point >= std::ssize(lines[line]))
      throw KeyNotFoundError();
    return *nodes[firstNodeOfLine[line] + point];
  };
  for (const Connection& c : connections)
    Link(nodeAt(c.LineIndexA, c.PointIndexA), nodeAt(c.LineIndexB, c.PointIndexB));
  return nodes;
}

std::vector<Area> CreateAreas(std::span<const Line> lines, std::span<const Connection> /*connections*/,
                              std::span<const Color> colours, Vec3 axisX, Vec3 axisY) {
  std::vector<Area> areas;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    // A skipped line needs no colour but keeps its place in `colours`, which goes by line index.
    if (line.size() < 3) continue;
    if (i >= colours.size()) throw IndexOutOfRangeError();

    // The closed triangle (0,0), (3,0), (0,3), (0,0) sums to (3,3) without its last point, which
    // gives (1,1).
    const Vec2 center = std::accumulate(line.begin(), line.end() - 1, Vec2(0)) / static_cast<float>(line.size() - 1);
    Area area{.Color = colours[i], .Center = Lift(center, axisX, axisY), .CenterOld = center, .PointsOld = line};
    for (const Vec2& point : line) area.Points.push_back(Lift(point, axisX, axisY));
    areas.push_back(std::move(area));
  }
  return areas;
}

float internal::NodeAngle(const Node& center, const Node& other) {
  const Vec2 offset = other.OldPosition2D - center.OldPosition2D;
  return std::atan2(offset.y, offset.x);
}

}  // namespace pomvel::QNImageVectorization

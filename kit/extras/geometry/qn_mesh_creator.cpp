/*
 * Builds a cylinder as two vertex blocks of equal layout, a centre followed by its ring. The
 * triangles then find their corners by index arithmetic alone, so vertex order and index helpers
 * must change together.
 */
#include "kit/extras/geometry/qn_mesh_creator.h"

#include <limits>

#include "engine/base/errors.h"

namespace pomvel::QNMeshCreator {

std::shared_ptr<Mesh> Cylinder(int steps, float radius, float height) {
  // One bottom, one top and two wall triangles, with three indexes apiece.
  constexpr int kIndexesPerSide = 12;
  if (steps > std::numeric_limits<int>::max() / kIndexesPerSide) throw ArgumentOutOfRangeError("steps");

  auto mesh = std::make_shared<Mesh>();
  for (const float y : {0.f, height}) {
    mesh->vertices.emplace_back(0, y, 0);
    for (int i = 0; i < steps; ++i) {
      const float angle = glm::radians(static_cast<float>(i) / static_cast<float>(steps) * 360);
      mesh->vertices.emplace_back(radius * std::sin(angle), y, radius * std::cos(angle));
    }
  }
  mesh->uv.assign(mesh->vertices.size(), Vec2(0));

  const int bottomCenter = 0;
  const int topCenter = steps + 1;
  // The remainder closes the ring: with 4 steps the ring is 1 to 4, and `bottom(4)` is 1 again.
  const auto bottom = [&](int k) { return bottomCenter + 1 + k % steps; };
  const auto top = [&](int k) { return topCenter + 1 + k % steps; };
  // The caps run round their rings in opposite orders, so that they face opposite ways.
  for (int k = 0; k < steps; ++k) mesh->AddTriangle(bottomCenter, bottom(k + 1), bottom(k));
  for (int k = 0; k < steps; ++k) mesh->AddTriangle(topCenter, top(k), top(k + 1));
  for (int k = 0; k < steps; ++k) {
    mesh->AddTriangle(bottom(k), bottom(k + 1), top(k));
    mesh->AddTriangle(bottom(k + 1), top(k + 1), top(k));
  }
  return mesh;
}

}  // namespace pomvel::QNMeshCreator

#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/shapes.h"
#include "engine/scene/scene_behaviour.h"

namespace pomvel {

/// A surface as data. The lists after `vertices` are either empty or have one entry for each vertex.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  /// Three vertex indices to a triangle.
  std::vector<int> triangles;

  void AddTriangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

  Bounds GetBounds() const {
    Bounds bounds{vertices.empty() ? Vec3(0) : vertices.front()};
    for (const Vec3& vertex : vertices) bounds.Encapsulate(vertex);
    return bounds;
  }
};

/// Gives its object a shape.
class MeshHolder : public SceneBehaviour {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace pomvel

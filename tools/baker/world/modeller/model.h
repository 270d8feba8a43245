#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tools/baker/world/modeller/material.h"

namespace pomvel::baker {

using glm::vec2;
using glm::vec3;

struct Vertex {
  vec3 position, normal;
  /// Where the material's pattern is read.
  vec2 surface;
};

/// Three vertices to a triangle.
using Mesh = std::vector<Vertex>;

struct Solid {
  std::shared_ptr<const Mesh> mesh;
  Material material;
  glm::mat4 placement{1};
};

/// A group of solids, which may run through each other. Braces join models into a larger one.
///
/// On the map, x runs to the lower right, y to the upper right and z up, so the viewer sees the sides that face -y (the
/// front, in the sun) and +x (in the shade). The ground is at z = 0.
class Model {
 public:
  Model();
  Model(Mesh mesh, const Material& material);
  Model(std::initializer_list<Model> parts);
  Model(const Model& other);
  Model& operator=(const Model& other);
  ~Model();

  Model& operator+=(const Model& other);

  Model At(float x, float y, float z = 0) const;
  Model Up(float z) const { return At(0, 0, z); }
  Model Scaled(float factor) const { return Scaled(factor, factor, factor); }
  Model Scaled(float x, float y, float z) const;
  /// About z, anticlockwise from above.
  Model Turned(float degrees) const;
  /// About x: 90 degrees lay the top towards the front.
  Model Rolled(float degrees) const;
  /// About y: 90 degrees lay the top along x.
  Model Pitched(float degrees) const;
  Model Placed(const glm::mat4& placement) const;

  /// Copies a step apart, centred on the original.
  Model Row(int count, vec3 step) const;
  /// Copies turned evenly about z.
  Model Around(int count) const;

  const std::vector<Solid>& Solids() const { return solids_; }

 private:
  std::vector<Solid> solids_;
};

}  // namespace pomvel::baker

/*
 * Builds models by collecting solids and changing their placements. Each operation returns a new
 * model and leaves the old one as it was, so calls can be chained and a part used again. Vertices
 * are never rewritten: copies share their meshes, and only the matrices differ.
 */
#include "tools/baker/world/modeller/model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pomvel::baker {
namespace {

glm::mat4 Rotation(float degrees, vec3 axis) { return glm::rotate(glm::mat4(1), glm::radians(degrees), axis); }

}  // namespace

// Out of line, because models are written as long lists of temporaries that would otherwise be slow to compile.
Model::Model() = default;
// Declaring the copy operations leaves Model without moves, so std::move on one still copies its
// list of solids, though not the meshes.
Model::Model(const Model& other) = default;
Model& Model::operator=(const Model& other) = default;
Model::~Model() = default;

Model::Model(Mesh mesh, const Material& material) : solids_{{std::make_shared<Mesh>(std::move(mesh)), material}} {}

Model::Model(std::initializer_list<Model> parts) {
  for (const Model& part : parts) *this += part;
}

Model& Model::operator+=(const Model& other) {
  solids_.insert(solids_.end(), other.solids_.begin(), other.solids_.end());
  return *this;
}

Model Model::Placed(const glm::mat4& placement) const {
  Model placed = *this;
  // The new placement goes on the left, so it acts after the earlier ones and about the model's
  // origin, not the solid's own centre. Scaling a model that was moved therefore scales its
  // distance too.
  for (Solid& solid : placed.solids_) solid.placement = placement * solid.placement;
  return placed;
}

Model Model::At(float x, float y, float z) const { return Placed(glm::translate(glm::mat4(1), {x, y, z})); }
Model Model::Scaled(float x, float y, float z) const { return Placed(glm::scale(glm::mat4(1), {x, y, z})); }
Model Model::Turned(float degrees) const { return Placed(Rotation(degrees, {0, 0, 1})); }
Model Model::Rolled(float degrees) const { return Placed(Rotation(degrees, {1, 0, 0})); }
Model Model::Pitched(float degrees) const { return Placed(Rotation(degrees, {0, 1, 0})); }

Model Model::Row(int count, vec3 step) const {
  Model row;
  for (int i = 0; i < count; ++i) {
    // Four copies a step of 1 apart land at -1.5, -0.5, 0.5 and 1.5. An even count leaves none in
    // the middle.
    const vec3 offset = step * (i - (count - 1) / 2.f);
    row += At(offset.x, offset.y, offset.z);
  }
  return row;
}

Model Model::Around(int count) const {
  Model ring;
  // Four copies stand at 0, 90, 180 and 270 degrees, so none falls on the first. Move the model
  // off the axis beforehand, or the copies turn on the spot.
  for (int i = 0; i < count; ++i) ring += Turned(360.f * i / count);
  return ring;
}

}  // namespace pomvel::baker

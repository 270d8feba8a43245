#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace pomvel {

/// Gives its object's surface a material.
class Renderer : public SceneBehaviour {
 public:
  /// May be null, and may be other renderers' too.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    isOwn_ = false;
  }

  /// A material that can be changed for this object alone: the first call replaces the shared one by a copy.
  Material& OwnMaterial() {
    if (!isOwn_) material_ = std::make_shared<Material>(material_ ? *material_ : Material());
    isOwn_ = true;
    return *material_;
  }

 private:
  std::shared_ptr<Material> material_;
  bool isOwn_ = false;
};

/// A mesh and the objects that are its skeleton, as data for tools: the engine draws no meshes.
class SkinnedMeshRenderer final : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
  std::vector<Ref<SceneObject>> bones;
};

}  // namespace pomvel

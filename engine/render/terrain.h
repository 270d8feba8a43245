#pragma once

#include <memory>

#include "engine/base/errors.h"
#include "engine/render/terrain_data.h"
#include "engine/scene/scene_behaviour.h"

namespace pomvel {

/// Places terrain data in the scene, with its lowest corner at the object's position. It never turns or scales.
class Terrain final : public SceneBehaviour {
 public:
  explicit Terrain(std::shared_ptr<TerrainData> data) : data_(std::move(data)) {
    if (!data_) throw NullReferenceError("a terrain needs data");
  }

  Vec3 Position() const { return GetTransform().Position(); }
  TerrainData& Data() const { return *data_; }

 private:
  std::shared_ptr<TerrainData> data_;
};

}  // namespace pomvel

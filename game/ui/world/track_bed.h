#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Lays rails along the points of the line on its object, so that the map document is their only source. The pieces
/// are baked in many headings and never turned, which keeps them isometric and cheap to draw.
class TrackBed final : public SceneBehaviour {
 public:
  struct Piece {
    std::string Sprite;
    /// In x and y, relative to the line; z is the world's.
    Vec3 Position;
  };

  /// Evenly spaced rails that run on a little beyond both ends, where the train's nose stands, and then the two buffer
  /// stops. Points that span no distance give nothing.
  static std::vector<Piece> Plan(std::span<const Vec3> points);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<SceneObject> rails_;
};

}  // namespace pomvel::game

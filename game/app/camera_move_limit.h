#pragma once

#include "engine/base/shapes.h"
#include "engine/render/camera.h"

namespace pomvel::game {

/// Keeps what the camera on its object sees inside a box, once the gestures of the frame have moved it.
class CameraMoveLimit final : public SceneBehaviour {
 public:
  static Ref<CameraMoveLimit> Instance() { return instance_; }

  Ref<pomvel::Camera> Camera;
  pomvel::Bounds Bounds;
  /// The camera had to be pulled back in the last frame.
  bool bounded = false;

  /// What the camera sees.
  pomvel::Bounds CamView() const;
  /// Where the camera may stand. On an axis on which the view is the larger, that is only the middle.
  pomvel::Bounds ClampedBounds() const;
  void Apply();

  void OnCreate() override;
  void OnLateFrame() override { Apply(); }
  void OnDrawGizmos() override;

 private:
  static inline Ref<CameraMoveLimit> instance_;
};

}  // namespace pomvel::game

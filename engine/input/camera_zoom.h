#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel {

/// Lets the player zoom the camera on the same object by pinching or with the wheel, about the point that they aim at.
/// Add it after the `CameraPan`: a pinch first carries the world along, and then spreads it about the fingers.
class CameraZoom final : public SceneBehaviour {
 public:
  /// Each frame this is brought into the range and becomes the camera's orthographic size.
  float Zoom = 10;
  float ZoomMin = 1;
  float ZoomMax = 100;

  void OnFrame() override;

 private:
  void ZoomAbout(Vec2 screenPoint, float factor);

  float pendingSteps_ = 0;  // Wheel steps are spread over a few frames.
  Vec2 wheelPoint_{0};
};

}  // namespace pomvel

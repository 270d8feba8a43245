#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel {

/// Lets the player drag the world under the camera on the same object. What was grabbed stays under the finger, and a
/// flick glides on for a moment.
class CameraPan final : public SceneBehaviour {
 public:
  /// Ends the glide, for whoever is about to move the camera.
  void Stop() { velocity_ = {0, 0}; }

  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  Vec2 velocity_{0};  // In screen pixels a second.
};

}  // namespace pomvel

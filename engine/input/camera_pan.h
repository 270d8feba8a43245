#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel {

struct MapGrip;

/// Lets the player drag the world under the camera on the same object. What was grabbed stays under the finger, and a
/// flick glides on until it fades, a finger goes down, or something else moves the camera.
class CameraPan final : public SceneBehaviour {
 public:
  /// Ends the glide.
  void Stop() { velocity_ = {0, 0}; }

  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  void Follow(const MapGrip& grip);
  void Glide();
  void SlideWorld(Vec2 pixels);

  Vec2 velocity_{0};  // In screen pixels a second.
  Vec2 leftAt_{0};
  int framesGripped_ = 0;
};

}  // namespace pomvel

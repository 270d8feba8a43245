#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Throws its object's children up in a fan each time it appears; they fall back and dwindle to nothing. It moves only
/// transforms, so it serves in the world and on the canvas alike. Lengths are in the object's own units.
class Fountain final : public SceneBehaviour {
 public:
  float Duration = 1;
  /// How far the outermost child travels sideways, and how high the highest goes.
  Vec2 Reach{1};

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Pose();

  float age_ = 0;
};

}  // namespace pomvel::game

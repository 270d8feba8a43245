#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Sets the game clock's speed, and shows that speed in its first label.
class UIGameSpeedButton final : public SceneBehaviour {
 public:
  float Speed = 0;

  void OnClick();

  void OnStart() override;
};

}  // namespace pomvel::game

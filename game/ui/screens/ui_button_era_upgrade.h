#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Takes the camera to the cheapest area or era upgrade that the player can buy.
class UIButtonEraUpgrade final : public SceneBehaviour {
 public:
  void Init() {}
  void UpdateJumpToPosition() {}
};

}  // namespace pomvel::game

#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Switches each of its objects on or off, a moment after it is asked to. Switching one on counts as opening the tech
/// tree.
class UIToggle final : public SceneBehaviour {
 public:
  std::vector<Ref<SceneObject>> Objects;

  void Toggle() { StartRoutine(ToggleInSeconds()); }

 private:
  Routine ToggleInSeconds();
};

}  // namespace pomvel::game

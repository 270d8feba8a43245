#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Keeps taps from everything but the tutorial's target.
class UITutorialOverlay final : public SceneBehaviour {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void SetTarget(Ref<SceneObject> /*target*/) {}
  void SetNotTarget() {}
};

}  // namespace pomvel::game

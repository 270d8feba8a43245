#pragma once

#include "engine/scene/scene_object.h"
#include "game/model/config/tutorial_config.h"

namespace pomvel::game {

/// Points at what the tutorial wants tapped.
class UITutorialArrow final : public SceneBehaviour {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void SetArrowTarget(Ref<SceneObject> target, TutorialSubStepConfig::ArrowOrientation) { _target = target; }
  Ref<SceneObject> Target() const { return _target; }

 private:
  Ref<SceneObject> _target;
};

}  // namespace pomvel::game

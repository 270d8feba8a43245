#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::ui {
class Slider;
}

namespace pomvel::game {

class LogoFade;

/// Loads the next scene behind a bar, reports how long that took, and removes itself. It outlives its own scene for
/// that, so nothing that is to go with the scene may lie below it.
class LoadNextScene final : public SceneBehaviour {
 public:
  enum class sceneEnums { scene1, scene2 };

  sceneEnums currentScene = sceneEnums::scene1;
  sceneEnums nextScene = sceneEnums::scene2;
  Ref<ui::Slider> slider;
  Ref<LogoFade> logoFade;
  Ref<LogoFade> BackgroundFade;

  /// Scenes count from 0 in the order they were registered.
  void LoadScene(int sceneIndex) { StartRoutine(loadAsynchronously(sceneIndex)); }

  void OnCreate() override { Object().KeepAcrossLoads(); }
  void OnStart() override;

 private:
  Routine loadAsynchronously(int sceneIndex);
};

}  // namespace pomvel::game

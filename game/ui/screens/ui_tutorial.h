#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// The slides that introduce the game, one after another at the press of a button.
class UITutorial final : public SceneBehaviour {
 public:
  std::vector<Ref<SceneObject>> steps;

  void TryToShowTutorial(std::function<void()> finishCall) { StartTutorial(std::move(finishCall)); }
  /// The screen stays after the last slide, until `Hide`.
  void StartTutorial(std::function<void()> finishCall);
  void OnClickNext() { _buttonPressed = true; }
  void Hide();

 private:
  Routine RunTutorialRoutine(std::function<void()> finishCall);

  bool _buttonPressed = false;
};

}  // namespace pomvel::game

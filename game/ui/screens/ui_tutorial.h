#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// The slides that introduce the game.
class UITutorial final : public SceneBehaviour {
 public:
  void TryToShowTutorial(std::function<void()> finishCall) { finishCall(); }
  void Hide() { Object().SetActive(false); }
};

}  // namespace pomvel::game

#pragma once

#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

/// Saves every ten seconds while the game is being played. Outside play nothing earns, and what the player is given
/// saves itself at once.
class AutoSave final : public SceneBehaviour {
 public:
  static constexpr double kInterval = 10;

  void OnStart() override { StartRoutine(SaveForever()); }

 private:
  Routine SaveForever();
};

}  // namespace pomvel::game

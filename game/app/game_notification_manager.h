#pragma once

#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

/// Schedules the configured reminders when the player leaves, unless they are switched off, and cancels them when the
/// player is back.
class GameNotificationManager final : public SceneBehaviour {
 public:
  void Wipe();

  void OnStart() override { StartRoutine(WaitForConfiguration()); }
  void OnFocus(bool hasFocus) override { StartRoutine(FollowFocus(hasFocus)); }

 private:
  Routine WaitForConfiguration();
  Routine FollowFocus(bool hasFocus);
};

}  // namespace pomvel::game

#pragma once

#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

/// Decides when to ask for a rating: at most once in a run, each time on the next of the configured conditions, and
/// never again once the player has rated or written.
class Feedback final : public SceneBehaviour {
 public:
  void Init();

 private:
  Routine CheckFeedbackDialog();
  Routine ScheduleFeedbackDialog();

  int _feedbackShowCount = 0;
};

}  // namespace pomvel::game

#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Asks the player for a rating or a mail.
class UIFeedback final : public SceneBehaviour {
 public:
  void Open();
};

}  // namespace pomvel::game

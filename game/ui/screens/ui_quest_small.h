#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// The card of the current quest.
class UIQuestSmall final : public SceneBehaviour {
 public:
  void Init() {}
};

}  // namespace pomvel::game

#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// The player's switches, and the links to support, terms and privacy.
class UISettings final : public SceneBehaviour {
 public:
  void Init() {}
};

}  // namespace pomvel::game

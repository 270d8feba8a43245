#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Moves an area's marker. An area is several screens wide, so its badge leaves the middle to stay in view, as far as
/// it can without leaving the clouds.
class AreaSignpost final : public SceneBehaviour {
 public:
  void OnFrame() override;
};

}  // namespace pomvel::game

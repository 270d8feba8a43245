#pragma once

#include "engine/scene/scene_behaviour.h"

namespace pomvel::game {

/// The words round the two time-warp buttons: how far a warp goes, and what stands between the player and a free one.
class UITimeWarpOffer final : public SceneBehaviour {
 public:
  void OnFrame() override;
};

}  // namespace pomvel::game

#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Offers what a time warp has earned.
class UITimeWarpCash final : public SceneBehaviour {};

}  // namespace pomvel::game

#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Takes a building or a line into the next era.
class UIEraUpgrade final : public SceneBehaviour {};

}  // namespace pomvel::game

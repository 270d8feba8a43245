#pragma once

#include "engine/scene/scene_behaviour.h"

namespace pomvel {

/// Marks an object as one that can be selected.
class QNSelectionBase : public SceneBehaviour {};

}  // namespace pomvel

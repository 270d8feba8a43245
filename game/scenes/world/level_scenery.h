#pragma once

#include "engine/scene/template.h"

namespace pomvel::game {

/// What stands in the world without being part of any map: the marker "Selection", the ground that takes stray taps,
/// and the `PomvelSingleton` with the levels' masks and the outlines of the tap areas.
Template LevelScenery();

}  // namespace pomvel::game

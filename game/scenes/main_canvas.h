#pragma once

#include "engine/scene/template.h"

namespace pomvel::game {

/// Every screen of the game, in layers from the map upwards.
Template MainCanvas();

/// Hands the canvas's screens to the managers of the same scene, which could not find the hidden ones by themselves.
void WireScreens(SceneObject& scene);

}  // namespace pomvel::game

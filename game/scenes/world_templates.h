#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace pomvel::game {

class MapManager;

/// Gives the map manager the templates of everything that stands on a map, and their offsets.
void WireMapManager(MapManager& manager);

/// The templates that the game asks for by name: effects and floating numbers.
std::vector<Template> NamedTemplates();

}  // namespace pomvel::game

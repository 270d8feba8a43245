#pragma once

namespace pomvel::game {

class MapManager;

/// Gives the map manager the templates of everything that stands on a map, and their offsets.
void WireMapManager(MapManager& manager);

}  // namespace pomvel::game

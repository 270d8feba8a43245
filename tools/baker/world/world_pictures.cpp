#include "tools/baker/world/world_pictures.h"

#include "tools/baker/world/level_art.h"

namespace pomvel::baker {

Catalogue WorldPictures() {
  const std::vector<LevelArt> levels = Levels();
  Catalogue catalogue;
  // The slowest pictures come first, so that the threads finish together.
  AddClouds(catalogue, levels);
  AddLevelMap(catalogue, levels);
  for (auto add : {AddBuildings, AddGround, AddScenery, AddTrains, AddRails}) {
    for (const LevelArt& level : levels) add(catalogue, level);
  }
  AddEffects(catalogue);
  return catalogue;
}

}  // namespace pomvel::baker

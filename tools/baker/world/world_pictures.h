#pragma once

#include "tools/baker/frame/picture.h"

namespace pomvel::baker {

struct LevelArt;

/// Everything that stands on a map, and the pictures of it that the screens show.
Catalogue WorldPictures();

// The parts of that catalogue, each in the source file of its name.
void AddBuildings(Catalogue& catalogue, const LevelArt& level);
void AddTrains(Catalogue& catalogue, const LevelArt& level);
void AddGround(Catalogue& catalogue, const LevelArt& level);
void AddRails(Catalogue& catalogue, const LevelArt& level);
void AddScenery(Catalogue& catalogue, const LevelArt& level);
void AddClouds(Catalogue& catalogue, const std::vector<LevelArt>& levels);
void AddLevelMap(Catalogue& catalogue, const std::vector<LevelArt>& levels);
void AddEffects(Catalogue& catalogue);

}  // namespace pomvel::baker

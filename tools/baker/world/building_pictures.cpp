/*
 * Adds one level's buildings to the catalogue: three trade buildings and a station for each land,
 * then the tunnel station. Names start with the level's prefix.
 */
#include <fmt/format.h>

#include "tools/baker/world/level_art.h"
#include "tools/baker/world/modeller/projection.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {

void AddBuildings(Catalogue& catalogue, const LevelArt& level) {
  const auto add = [&](const std::string& name, const Model& model) {
    catalogue.push_back(ModelPicture(level.Prefix() + "_" + name, level.Set(), model, {.samples = 2}));
  };
  const auto stations = Stations(level.livery);
  // Areas are numbered from 1 in the names, so land 0 becomes area1_. The stations are matched to
  // the lands by index.
  for (int land = 0; land < kLands; ++land) {
    const std::string area = fmt::format("area{}_", land + 1);
    add(area + "bldg1", level.trades[land].producer);
    add(area + "bldg2", level.trades[land].refinery);
    add(area + "bldg3", level.trades[land].shop);
    add(area + "station", stations[land]);
  }
  add("next_station", TunnelStation(level.livery));
}

}  // namespace pomvel::baker

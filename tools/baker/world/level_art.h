#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/baker/world/models/buildings.h"
#include "tools/baker/world/models/trains.h"

namespace pomvel::baker {

/// What the game clears the screen to: the sea round every island.
inline constexpr Colour kSea = Rgb(0x74CDE3);

/// The colours of a level's countryside.
struct Landscape {
  Colour grass, lushGrass, paleGrass;
  /// The island is a cake: its cliffs show sponge and filling, under icing.
  Colour sponge, filling, icing;
  Colour ballast, pond, mist;
  /// Three for the woods, then the firs'.
  std::array<Colour, 4> leaves;
  Colour fruit;
  std::array<Colour, 3> petals;
};

/// One of a level's three production chains.
struct Chain {
  /// What its trains' pictures in the popups are named after.
  std::string name;
  /// Its wagons, and the goods of its lines in each land, drawn as the land's building of the chain shows them.
  Freight freight;
};

/// Everything that sets one level's look apart from the others'.
struct LevelArt {
  int index;
  Landscape landscape;
  Livery livery;
  std::array<Trades, kLands> trades;
  std::array<Chain, 3> chains;
  /// What grows in its fields.
  std::array<Model, 2> crops;
  /// Giant sweets that stand about the countryside.
  std::array<Model, 3> landmarks;

  std::string Set() const { return "level" + std::to_string(index); }
  /// How the names of its buildings and trains begin.
  std::string Prefix() const { return "map" + std::to_string(index + 1); }
};

/// The spring meadow, the berry orchard and the autumn hills.
std::vector<LevelArt> Levels();

}  // namespace pomvel::baker

#pragma once

#include "engine/base/enum_names.h"

namespace pomvel::game {

/// The production chain that a line serves, which picks its train's art: three to a level.
enum class TrainKind { EggsAndMilk, SmallBakery, PomvelShop, Sugar, FruitJelly, Candy, Nuts, ChocoBlocks, CandyBars };

constexpr auto EnumNames(TrainKind) {
  return Names("EggsAndMilk", "SmallBakery", "PomvelShop", "Sugar", "FruitJelly", "Candy", "Nuts", "ChocoBlocks",
               "CandyBars");
}

}  // namespace pomvel::game

#pragma once

#include <filesystem>
#include <string>

#include "tools/driver/harness.h"

namespace pomvel::game::torture {

inline constexpr int kLevels = 3;
inline constexpr int kEras = 4;

inline std::string LevelId(int level) { return "level" + std::to_string(level); }

/// How far a player has come in a level.
struct Progress {
  int level = 0;
  int era = 1;
  /// Of every building and line in view.
  int upgrades = 10;
  /// Coins, in multiples of the dearest building's price.
  double wealth = 1;
  double gems = 100;
  bool hasRefineries = true;
};

/// Takes a game straight to a later stage, past the terms and the tutorial, and leaves it playing that level.
void GiveHeadStart(Harness& game, const Progress& progress);

/// Leaves the level that is being played for another, whether that is open or not.
void TravelTo(Harness& game, int level);

inline GameOptions PlayingIn(const std::filesystem::path& dataFolder) {
  return {.services = {.dataFolder = dataFolder}};
}

/// A real clock so fast that every catch-up is spread over frames, as on a slow machine.
inline auto SlowMachine() {
  return [seconds = 0.0]() mutable { return seconds += 0.05; };
}

}  // namespace pomvel::game::torture

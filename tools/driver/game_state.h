#pragma once

#include <cstdint>

namespace pomvel::game {

/// The answer to the driver's `state`.
struct GameState {
  /// Scene objects, recycled ones too.
  std::int64_t objects = 0;

  void Fields(auto& field) { field("objects", objects); }
};

GameState ReadGameState();

}  // namespace pomvel::game

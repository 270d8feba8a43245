#include "tools/driver/game_state.h"

#include "engine/scene/scene.h"

namespace pomvel::game {

GameState ReadGameState() {
  GameState state;
  state.objects = static_cast<std::int64_t>(Scene::Current().ObjectCount());
  return state;
}

}  // namespace pomvel::game

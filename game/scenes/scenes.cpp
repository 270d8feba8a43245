#include "game/scenes/scenes.h"

namespace pomvel::game {

void RegisterScenes(SceneLoader& loader) {
  loader.Register(kFirstScene, MainScene);
  loader.Register(kMainScene, MainScene);
}

}  // namespace pomvel::game

#include "game/scenes/scenes.h"

namespace pomvel::game {

// The first scene loads the one registered after it.
void RegisterScenes(SceneLoader& loader) {
  loader.Register(kFirstScene, FirstScene);
  loader.Register(kMainScene, MainScene);
  loader.Register(kAdsTestScene, AdsTestScene);
}

}  // namespace pomvel::game

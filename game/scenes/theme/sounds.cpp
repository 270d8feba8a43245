/*
 * Offers two steps that play a sound: Chimes adds a component that plays on each enabling, and
 * ClickSound adds a click handler.
 */
#include "game/scenes/theme/sounds.h"

#include "engine/audio/audio.h"
#include "game/scenes/theme/wiring.h"

namespace pomvel::game {
namespace {

class Chime final : public SceneBehaviour {
 public:
  std::string Sound;

  void OnEnable() override { Audio::Play(Sound); }
};

}  // namespace

Step Chimes(std::string sound) {
  return With<Chime>([sound](Chime& chime) { chime.Sound = sound; });
}

Step ClickSound(std::string sound) {
  return OnClick([sound](SceneObject&) { Audio::Play(sound); });
}

}  // namespace pomvel::game

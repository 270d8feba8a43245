#pragma once

#include <string>

#include "engine/scene/scene_behaviour.h"

namespace pomvel::ui {
class Button;
}

namespace pomvel::game {

/// Runs the ad test scene: it makes up a configuration for `Ads`, and each button asks for its placement's video.
class AdsTest final : public SceneBehaviour {
 public:
  Ref<ui::Button> Button1;
  Ref<ui::Button> Button2;
  std::string PlacementId1;
  std::string PlacementId2;
  /// What the ad service knows the game by.
  std::string GameIdAndroid;
  std::string GameIdIos;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace pomvel::game

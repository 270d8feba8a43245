#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/model/config/global_config.h"

namespace pomvel::game {

/// The map of the levels, on which the player picks one.
class UILevelSelection final : public SceneBehaviour {
 public:
  /// `lastLevelId` is empty when there is no level to go back to.
  void Show(const OrderedMap<std::string, GlobalConfig::LevelInfo>& levels, std::string lastLevelId,
            std::function<void(const std::string&)> onComplete);
  void Hide() { Object().SetActive(false); }
  void LoadLevel(std::string levelId);

 private:
  std::function<void(const std::string&)> _onComplete;
};

}  // namespace pomvel::game

#pragma once

#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/per_game.h"
#include "engine/base/ref.h"
#include "game/model/config/global_config.h"
#include "game/model/config/level_config.h"

namespace pomvel::game {

/// The root of the configuration. It holds only defaults until the documents have been read.
struct WFConfig {
  static WFConfig& Instance() {
    static PerGame<WFConfig> instance;
    return *instance;
  }

  GlobalConfig Global;
  OrderedMap<std::string, LevelConfig> Levels;
  /// The level whose map is loaded, if any.
  Ref<LevelConfig> CurrentLevel;
};

}  // namespace pomvel::game

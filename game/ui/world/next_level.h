#pragma once

#include "game/app/app.h"
#include "game/model/config/wf_config.h"

namespace pomvel::game {

/// The level that follows the one being played; null at the end of the line.
inline const GlobalConfig::LevelInfo* NextLevel() {
  const auto& levels = WFConfig::Instance().Global.levels;
  const App& app = *App::Instance();
  return levels.contains(app.activeLevelId) ? levels.TryGet(app.GetNextLevelId()) : nullptr;
}

}  // namespace pomvel::game

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/host/command_line.h"
#include "services/services.h"

namespace pomvel::game {

/// How a game is started, in a window or by a script.
struct GameOptions {
  ServicesOptions services;
  /// Of the screen, when it is not to be the default.
  std::optional<glm::ivec2> size;
  /// Empty for the first scene.
  std::string scene;
  bool isEditor = false;
};

/// The command line that the game and its driver share. It fills in `options`, and refuses a scene or a content folder
/// that does not exist.
std::vector<CommandLineOption> CommandLineFor(GameOptions& options);

}  // namespace pomvel::game

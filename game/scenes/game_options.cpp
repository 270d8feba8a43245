/*
 * Describes the command line as a list of options, each with a callback that checks its text and
 * stores the result in GameOptions. A value that fails its check throws a FormatError before its
 * field is written, so the earlier setting stays.
 */
#include "game/scenes/game_options.h"

#include "engine/base/errors.h"
#include "engine/base/number_text.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_loader.h"
#include "game/scenes/scenes.h"

namespace pomvel::game {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const auto side = [&](std::size_t index) {
    // Zero stands for every kind of bad input and is then caught by the range check. "540x960"
    // gives 540 and 960, but "540" has only one side, becomes 0 and is refused.
    const int length = sides.size() == 2 ? ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (length < 100 || length > 8192) throw FormatError("expected WIDTHxHEIGHT, each from 100 to 8192");
    return length;
  };
  return {side(0), side(1)};
}

std::string ExistingScene(const std::string& name) {
  // A loader of its own is filled just to ask for the name, so the check needs no running engine
  // and loads no scene.
  SceneLoader scenes;
  RegisterScenes(scenes);
  if (!scenes.Has(name)) throw FormatError("there is no such scene");
  return name;
}

std::filesystem::path ExistingFolder(const std::string& path) {
  // With an error code, a path that cannot be examined counts as a missing folder instead of
  // raising a different kind of exception.
  std::error_code ignored;
  if (!std::filesystem::is_directory(path, ignored)) throw FormatError("there is no such folder");
  return path;
}

}  // namespace

std::vector<CommandLineOption> CommandLineFor(GameOptions& options) {
  using Value = const std::string&;
  // The callbacks keep a reference to `options`, which must therefore outlive the returned list.
  return {
      {"--data-dir", "DIR", "where the saves and the log are kept",
       [&](Value dir) { options.services.dataFolder = dir; }},
      {"--content", "DIR", "the built content (default: beside the program)",
       [&](Value dir) { options.services.contentFolder = ExistingFolder(dir); }},
      {"--size", "WxH", "the screen's size (default: 540x960)", [&](Value size) { options.size = ParseSize(size); }},
      {"--scene", "NAME", "the scene to start with", [&](Value name) { options.scene = ExistingScene(name); }},
      {"--editor", "", "hot reload, gizmos and the debug panel's button", [&](Value) { options.isEditor = true; }},
      {"--verbose", "", "plain lines go to game.log too", [&](Value) { options.services.isVerbose = true; }},
  };
}

}  // namespace pomvel::game

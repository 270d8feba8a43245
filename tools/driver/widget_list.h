#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/shapes.h"

namespace pomvel {
class SceneObject;
}

namespace pomvel::game {

/// A widget as a player sees it.
struct WidgetView {
  Ref<SceneObject> object;
  std::string path;
  /// Its registered name, or else its object's.
  std::string name;
  /// What shows of it, in pixels from the top left.
  Rect rect;
  std::optional<std::string> text;
  std::optional<std::string> sprite;
  std::optional<std::string> command;
  /// It takes clicks, is interactable, and a tap on its centre would reach it.
  bool tappable = false;

  /// Whether `key` is its name or the end of its path, each of which may follow the names of some of its ancestors:
  /// "coins", "Hud/coins", "popup_station/button_upgrade".
  bool Matches(std::string_view key) const;

  void Fields(auto& field) {
    std::vector<float> box{rect.x, rect.y, rect.width, rect.height};
    field("path", path);
    field("name", name);
    field("rect", box);
    if (text) field("text", text);
    if (sprite) field("sprite", sprite);
    if (command) field("command", command);
    field("tappable", tappable);
  }
};

/// Every widget that is on screen, back to front.
std::vector<WidgetView> ListWidgets();

}  // namespace pomvel::game

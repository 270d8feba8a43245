#pragma once

#include <vector>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

struct Tab {
  /// Made by `TabButton`.
  Widget button;
  Widget page;
};

/// A row of buttons over the page of the one that was pressed last, which is the first to begin with. It grows.
Widget Tabs(std::vector<Tab> tabs);
Widget TabButton(std::string name, std::string icon, std::string captionKey);

}  // namespace pomvel::game

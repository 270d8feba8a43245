#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

/// A scene's canvas; later layers lie over earlier ones. Its labels can show any sprite of the game inline.
Widget ScreenCanvas(Widgets layers);
/// Covers its parent, shows nothing and takes no taps. Its children are anchored.
Widget Layer(std::string name, Widgets children = {});
/// Dims what lies below and keeps taps from it.
Widget Scrim();
/// Sky and candy hills, as wide as the window.
Widget Backdrop();

/// What happens around a dialog or a sheet.
enum class Around {
  /// The map stays in view and in reach.
  kOpen,
  kDimmed,
};

// Each of these covers the screen, is a `Root`, and holds its children in a column. It is active unless a step says
// otherwise. When the children are higher than the screen, one that grows, such as a `ScrollList`, gives way.

/// A card in the middle.
Widget Dialog(std::string name, Widgets children, Around around = Around::kDimmed);
/// A dialog that is part of a screen: it is no root, so its elements belong to that screen.
Widget Subdialog(std::string name, Widgets children, Around around = Around::kDimmed);
/// A card that rises from the bottom edge.
Widget Sheet(std::string name, Widgets children, Around around = Around::kOpen);
/// A column as high as the screen, before the backdrop.
Widget Page(std::string name, Widgets children);

}  // namespace pomvel::game

#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

/// An image for code to fill, registered under its name. Its sprite keeps its shape inside a square.
Widget Icon(std::string name, float size = theme::kIconMedium);
/// A fixed sprite, at its own size or inside a square.
Widget Picture(std::string sprite);
Widget Picture(std::string sprite, float size);
/// The name is the filling's, which follows `UISetProgress` along x as well as `UISetSpriteFillAmount`. The bar is as
/// wide as it is made: in a row, let it grow.
Widget ProgressBar(std::string name, std::string filling = "bar_green");
/// A bar with a label on it.
Widget ProgressBar(std::string name, std::string filling, std::string labelName);
/// A red dot on its parent's top right corner, with a number in it.
Widget CounterDot(std::string name, std::string labelName);
/// A thin line across a column.
Widget Divider();
/// Turning rays behind a picture, which should be a reward.
Widget Sunburst(Widget picture, float size = 180);

/// Gives a widget a background that covers its rectangle. It takes taps.
Step Skin(std::string sprite);
Step Filled(Color color);
/// For an image: the sprite that it has at first, and its tint.
Step Shows(std::string sprite);
Step Tinted(Color color);

}  // namespace pomvel::game

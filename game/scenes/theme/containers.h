#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

// Each is as large as its children need, and skips those that are inactive. `Padding`, `Spacing` and `Aligned` refine
// them; `Named` lets code show and hide them.

/// Side by side, centred both ways.
Widget Row(Widgets children);
/// From the top down, each child as wide as the column unless its width is fixed.
Widget Column(Widgets children);
Widget Grid(int columns, Widgets children);
/// Over one another: for faces of which code shows one at a time.
Widget Stack(Widgets children);
/// Empty room that grows, to push its neighbours apart.
Widget Spacer();
/// Keeps a child of a column from being stretched.
Widget Centered(Widget child);

/// Columns on a ground: a raised cream card, and a darker inset for a part of one.
Widget Card(Widgets children);
Widget Panel(Widgets children);
/// Rows on a ground: a light pill, and a dark one for white text over the map.
Widget Pill(Widgets children);
Widget DarkPill(Widgets children);
/// Columns in a bubble whose tail points at the object's position: the ground of a badge. A drag that starts on one
/// still pans the map.
Widget Bubble(Widgets children);
Widget DarkBubble(Widgets children);

/// A column that scrolls when it lacks room. It grows, and can centre itself on an item.
Widget ScrollList(std::string name, Widgets children);

}  // namespace pomvel::game

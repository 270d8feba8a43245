#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

// What the boosters, the time warp and the two kinds of earnings have in common.

namespace pomvel::game {

/// A `UITimer` in a pill on top of a button. There is nothing to see while the timer has no text.
Widget TimerTag(std::string name);
/// Turns while a video is on its way; hidden at first.
Widget VideoSpinner();
/// The top of a dialog that pays out: a ribbon, a picture in the sun, a line of text, and the label "cash" with an
/// icon.
Widget Earnings(std::string titleKey, std::string picture, std::string textKey, std::string iconName);

}  // namespace pomvel::game

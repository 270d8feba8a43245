#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

// Labels, each registered under its name if it is given one. They are centred, empty until code or a step fills them,
// and shrink when they lack room.

/// Raspberry, one line, clear of a close button.
Widget Title(std::string name = {});
/// Bold, one line.
Widget Heading(std::string name = {});
/// Wraps.
Widget Text(std::string name = {});
/// Small and quiet; wraps.
Widget Note(std::string name = {});
/// A number: bold, one line.
Widget Amount(std::string name = {});
/// White with a dark outline, one line: for buttons, bars, the map and other coloured ground.
Widget Outlined(std::string name = {}, float size = theme::kTextBody);
/// An `Amount` with a `UITimer`, which hides it when the time is up.
Widget Countdown(std::string name);
/// A title on a ribbon, for good news. The name is the label's.
Widget Ribbon(std::string name = {});

// Steps for a label, or for the first label in a widget.

/// The translation of `key`.
Step Says(std::string key);
/// A text that needs no translation.
Step Reads(std::string text);
Step Ink(Color color);
Step TextSize(float size);
Step Bold();
Step LeftAligned();
Step OneLine();
Step Wrapping();

}  // namespace pomvel::game

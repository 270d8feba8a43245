#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

// A button is one object, registered under its name, with the skin as its image and a `ui::Button`. It dips when
// pressed and is grey while unusable. Its content is a row; unless given, a label named like the button plus "_text".

/// Mint, to go ahead.
Widget GoButton(std::string name, Widgets content = {});
/// For what costs or gives premium currency.
Widget GoldButton(std::string name, Widgets content = {});
/// For the way out.
Widget QuietButton(std::string name, Widgets content = {});
Widget SkinButton(std::string skin, std::string name, Widgets content = {});
/// The label of a coloured button.
Widget ButtonText(std::string name = {});

Widget RoundButton(std::string name, std::string icon, std::string skin = "round_quiet",
                   float size = theme::kRoundButtonSize);
/// A large round button with a translated caption, to lie over the map.
Widget HudButton(std::string name, std::string icon, std::string captionKey);
/// On the top right corner of a dialog or sheet. Wire it like any other.
Widget CloseButton(std::string name = "button_close");

/// Both are a `ui::Toggle`, off at first.
Widget Checkbox(std::string name);
Widget Toggle(std::string name);
/// A `ui::Slider`, as wide as it is made.
Widget Slider(std::string name);

/// Makes a button of any widget.
Step Pressable();
/// The skin that a button shows while it is unusable.
Step GreysTo(std::string skin);
/// A button that is lower and tighter, for the rows of a list.
Step Compact();

}  // namespace pomvel::game

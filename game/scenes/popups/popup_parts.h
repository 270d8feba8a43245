#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

// What the popups of the map are put together from. They are kept low, to leave the map in view.

namespace pomvel::game {

/// The ids by which the tutorial's steps point at a popup's buttons.
enum class PopupTarget { kUpgrade = 11, kClose = 12, kStore = 13 };
Step TutorialTarget(PopupTarget target);

/// A sheet with a close button, hidden at first.
Widget MapSheet(std::string name, Widgets children);

/// The picture and the title, with more lines under the title.
Widget PopupHeader(Widgets lines = {});
/// With the subtitle, the era, and in "rebuild" the button that leads to the next era.
Widget BuildingHeader();

/// A low inset with one row in it.
Widget Strip(Widgets children);
/// Lines that stand close together, for one side of a strip.
Widget Lines(Widgets children);
/// The rate per minute and what the next level adds to it, under a caption.
Widget Rates(std::string captionKey, Widget icon);
Widget Milestone();

Widget UpgradeButton();
/// The premium switch and the upgrade button.
Widget PurchaseRow();

}  // namespace pomvel::game

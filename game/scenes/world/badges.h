#pragma once

#include "game/scenes/theme/theme.h"

// The widgets that float over the map. A badge is exactly as large as what it shows, and the tip of its tail is its
// position.

namespace pomvel::game {

Widget ProductionBadge();
Widget RefineryBadge();
Widget StationBadge();
Widget LockedBuildingBadge();

Widget LineBadge();
Widget LockedLineBadge();

Widget AreaBadge();

}  // namespace pomvel::game

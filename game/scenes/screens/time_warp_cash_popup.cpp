#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_time_warp_cash.h"

namespace pomvel::game {

Template TimeWarpCashPopup() { return Template("UITimeWarpCash") | With<UITimeWarpCash>() | Inactive(); }

}  // namespace pomvel::game

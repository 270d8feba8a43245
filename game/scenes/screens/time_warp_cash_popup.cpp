/*
 * Builds the dialog for cash earned by a time warp, from the same `Earnings` block as the idle
 * cash popup. It has a single collect button, which calls `UITimeWarpCash::OnClickNormal`, and a
 * close button that sends `close`.
 */
#include "game/scenes/screens/booster_blocks.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_time_warp_cash.h"

namespace pomvel::game {

Template TimeWarpCashPopup() {
  return Dialog("UITimeWarpCash",
                {
                    Earnings("timewarp_cash_title", "booster_warp", "timewarp_cash_text", "image_timewarpResource"),
                    GoButton("button_collect") | Says("earnings_collect") | ClickSound("sfx_coins") |
                        Calls(&UITimeWarpCash::OnClickNormal),
                    CloseButton() | Sends("close"),
                }) |
         With<UITimeWarpCash>() | Chimes("sfx_warp") | Inactive();
}

}  // namespace pomvel::game

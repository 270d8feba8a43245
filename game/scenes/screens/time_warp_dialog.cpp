/*
 * Builds the time warp dialog, which offers a free and a premium warp as two panels of the same
 * shape, and the HUD button that opens it. Both warp buttons call `UIBoosters`, not the
 * `UITimeWarpOffer` on the dialog itself.
 */
#include "game/scenes/screens/booster_blocks.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_boosters.h"
#include "game/ui/screens/ui_time_warp_offer.h"

namespace pomvel::game {
namespace {

constexpr Vec2 kButtonSize{170, 62};

Widget FreeWarpButton() {
  // The timer tag is part of the button and is also registered as an entry under the same name;
  // keep the two strings alike.
  const Widget timer = TimerTag("next_timewarp_timer") | Entry("next_timewarp_timer");
  return GoButton("button_timewarp", {Picture("button_watch", 34), ButtonText() | Says("button_watch"), timer}) |
         Root() | Calls(&UIBoosters::RequestTimeWarp);
}

Widget PremiumWarpButton() {
  // The price is a named text without a key, so it has to be filled in from code.
  return GoldButton("button_timewarp_premium", {ButtonText("premium_cost")}) | Root() |
         Calls(&UIBoosters::DoPremiumTimewarp);
}

// Sets the alignment of the note and the size of the button here, so callers pass them in without
// either and both choices line up at 170 by 62.
Widget Choice(std::string titleKey, Widget note, Widget button) {
  const Widget words = Column({Heading() | Says(std::move(titleKey)) | LeftAligned(), note | LeftAligned()});
  return Panel({Row({words | Spacing(0) | Grow(), button | Size(kButtonSize.x, kButtonSize.y)})}) | Padding({18, 20});
}

}  // namespace

Template TimeWarpButton() {
  // Switches the dialog on directly through `TimewarpDialog`, so that member must be set before
  // the first click. The `warp_wait` timer tag is a child of the button.
  return HudButton("button_warp", "icon_warp", "hud_warp").Holding({TimerTag("warp_wait")}) |
         Calls<UIBoosters>([](UIBoosters& boosters) { boosters.TimewarpDialog->SetActive(true); });
}

Template TimeWarpDialog() {
  // The free choice has a note named `timewarp_hint` that code can fill in, while the premium one
  // shows a fixed text key. The dialog starts inactive until the HUD button activates it.
  return Dialog("UITimeWarp",
                {
                    Centered(Title() | Says("timewarp_title")),
                    Centered(Sunburst(Picture("booster_warp", 120) | Bobs({0, 5}), 160)),
                    Column({Heading("timewarp_duration"), Text() | Says("timewarp_text")}) | Spacing(2),
                    Choice("timewarp_free", Note("timewarp_hint"), FreeWarpButton()),
                    Choice("timewarp_premium", Note() | Says("timewarp_premium_hint"), PremiumWarpButton()),
                    CloseButton() | Sends("close"),
                }) |
         With<UITimeWarpOffer>() | Closable() | Chimes("sfx_open") | Inactive();
}

}  // namespace pomvel::game

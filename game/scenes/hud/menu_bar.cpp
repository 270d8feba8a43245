/*
 * Lays out the row of menu buttons along the bottom of the screen. The map button is made here and
 * calls the app's OnBack, while the other four are made elsewhere and only placed here.
 */
#include "game/app/app.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

/// Room for the captions, which hang below their buttons.
constexpr Insets kPadding{14, 0, 14, 20};

}  // namespace

Template MenuBar() {
  return Row({
                 HudButton("button_map", "icon_map", "hud_map") | Calls<App>([](App& app) { app.OnBack(); }),
                 TechTreeButton(),
                 BoostersButton(),
                 TimeWarpButton(),
                 ShopButton(),
             })
             .Renamed("MenuBar") |
         Padding(kPadding) | Spacing(30);
}

}  // namespace pomvel::game

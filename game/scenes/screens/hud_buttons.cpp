#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_settings.h"

namespace pomvel::game {

Template BoostersButton() { return HudButton("button_boosters", "icon_boost", "hud_boost"); }

Template TimeWarpButton() { return HudButton("button_warp", "icon_warp", "hud_warp"); }

Template ShopButton() { return HudButton("button_shop", "icon_shop", "hud_shop"); }

Template MoreCashButton() { return RoundButton("button_more_cash", "glyph_plus", "round_green", theme::kTapSize); }

Template SettingsButton() {
  return RoundButton("button_settings", "icon_settings") |
         Calls<UISettings>([](UISettings& settings) { settings.Object().SetActive(true); });
}

Template RunningBoosterBadge() { return {}; }

}  // namespace pomvel::game

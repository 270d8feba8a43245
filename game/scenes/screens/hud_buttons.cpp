/*
 * Builds the boosters and time warp HUD buttons, with no click action added here, and an empty
 * badge template.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {

Template BoostersButton() { return HudButton("button_boosters", "icon_boost", "hud_boost"); }

Template TimeWarpButton() { return HudButton("button_warp", "icon_warp", "hud_warp"); }

Template RunningBoosterBadge() { return {}; }

}  // namespace pomvel::game

/*
 * Builds the era badge, two outlined texts in a column that itself carries the UIEraIndicator
 * behaviour.
 */
#include "game/scenes/hud/hud.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_era_indicator.h"

namespace pomvel::game {

Template EraIndicator() {
  return Column({Outlined("year_text", theme::kTextLarge) | Reads("ERA 1"), Outlined("era_text", theme::kTextSmall)})
             .Renamed("UIEraIndicator") |
         Skin("era_indicator_teal") | Padding({12, 5, 12, 10}) | Spacing(-3) | Root() | With<UIEraIndicator>();
}

}  // namespace pomvel::game

/*
 * Builds the era upgrade button on a sunburst 20 units larger than the button, 92 in all. A tap
 * calls the UIButtonEraUpgrade on the outer object.
 */
#include "engine/ui/group.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_button_era_upgrade.h"

namespace pomvel::game {
namespace {

constexpr float kButtonSize = 72;

}  // namespace

Template EraUpgradeButton() {
  const Widget button = HudButton("button_era_jump", "icon_era", "hud_era_upgrade") | Skin("round_raspberry") |
                        Calls(&UIButtonEraUpgrade::JumpToSetPosition);
  return Sunburst(button | Bobs({0, 5}), kButtonSize + 20).Renamed("UIButtonEraUpgrade") |
         With<ui::Group>([](ui::Group& group) {
           // It starts transparent and deaf to taps, yet the object itself stays active.
           group.Alpha = 0;
           group.Interactable = group.BlocksTaps = false;
         }) |
         With<UIButtonEraUpgrade>();
}

}  // namespace pomvel::game

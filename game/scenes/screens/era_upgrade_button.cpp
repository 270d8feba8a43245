/*
 * Makes an object that carries a UIButtonEraUpgrade and has no children.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_button_era_upgrade.h"

namespace pomvel::game {

Template EraUpgradeButton() { return Template("UIButtonEraUpgrade") | With<UIButtonEraUpgrade>(); }

}  // namespace pomvel::game

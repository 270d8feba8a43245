#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_era_upgrade.h"

namespace pomvel::game {

Template EraUpgradeScreen() { return Template("UIEraUpgrade") | With<UIEraUpgrade>() | Inactive(); }

}  // namespace pomvel::game

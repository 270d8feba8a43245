#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_settings.h"

namespace pomvel::game {

Template SettingsScreen() { return Template("UISettings") | With<UISettings>() | Inactive(); }

}  // namespace pomvel::game

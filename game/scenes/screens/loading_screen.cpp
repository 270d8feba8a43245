#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_loading_screen.h"

namespace pomvel::game {

Template LoadingScreen() { return Template("UILoadingScreen") | With<UILoadingScreen>() | Inactive(); }

}  // namespace pomvel::game

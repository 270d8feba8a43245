#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_welcome.h"

namespace pomvel::game {

Template WelcomeScreen() { return Template("UIWelcome") | With<UIWelcome>() | Inactive(); }

}  // namespace pomvel::game

#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_new_era_intro.h"

namespace pomvel::game {

Template NewEraIntroScreen() { return Template("UINewEraIntro") | With<UINewEraIntro>() | Inactive(); }

}  // namespace pomvel::game

#include "game/scenes/screens/screens.h"
#include "game/ui/screens/ui_level_selection.h"

namespace pomvel::game {

Template LevelSelectionScreen() { return Template("UILevelSelection") | With<UILevelSelection>() | Inactive(); }

}  // namespace pomvel::game

#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

Template ProductionPopup() { return Template("UIPopupProduction") | With<UIPopup>() | Inactive(); }

}  // namespace pomvel::game

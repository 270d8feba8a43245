#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_info.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

Template InfoPopup() { return Template("UIInfo") | With<UIPopup>() | With<UIInfo>() | Inactive(); }

}  // namespace pomvel::game

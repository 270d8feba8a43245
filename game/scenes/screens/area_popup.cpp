/*
 * Makes a bare, inactive object that carries only a UIPopup.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

Template AreaPopup() { return Template("UIPopupArea") | With<UIPopup>() | Inactive(); }

}  // namespace pomvel::game

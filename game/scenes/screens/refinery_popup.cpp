/*
 * Builds an inactive `UIPopupRefinery` object with the general `UIPopup` behaviour.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

Template RefineryPopup() { return Template("UIPopupRefinery") | With<UIPopup>() | Inactive(); }

}  // namespace pomvel::game

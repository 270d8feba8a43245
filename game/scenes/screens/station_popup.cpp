/*
 * Builds an inactive `UIPopupStation` object with the `UIPopup` behaviour.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

Template StationPopup() { return Template("UIPopupStation") | With<UIPopup>() | Inactive(); }

}  // namespace pomvel::game

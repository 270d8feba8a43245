/*
 * Builds the inactive object UIPopupTransport, whose behaviour comes from a plain UIPopup.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

Template TransportPopup() { return Template("UIPopupTransport") | With<UIPopup>() | Inactive(); }

}  // namespace pomvel::game

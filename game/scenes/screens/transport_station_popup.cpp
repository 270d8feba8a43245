/*
 * Builds the inactive object UIPopupTransportStation, whose behaviour comes from a plain UIPopup.
 */
#include "game/scenes/screens/screens.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

Template TransportStationPopup() { return Template("UIPopupTransportStation") | With<UIPopup>() | Inactive(); }

}  // namespace pomvel::game

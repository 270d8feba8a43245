/*
 * Builds the transport station's popup, whose column starts empty. Lists is given the row template
 * and the column's name, so "requirements" must read the same in both places.
 */
#include "game/scenes/popups/popup_parts.h"
#include "game/scenes/popups/popups.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_level_selection.h"

namespace pomvel::game {

Template TransportStationPopup() {
  const Widgets content = {
      PopupHeader({Text("text_journey") | LeftAligned()}),
      Column({}).Renamed("requirements") | Padding({8, 4}),
  };
  return MapSheet("UIPopupTransportStation", content) |
         Lists<UILevelUnlockRequirementList>(LevelRequirementRow(), "requirements");
}

}  // namespace pomvel::game

/*
 * Builds the production popup from shared building parts, with a strip in between for what is
 * produced. The parts stand in the order of the list, from header to purchase row.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/scenes/world/popup_parts.h"

namespace pomvel::game {

Template ProductionPopup() {
  const Widgets content = {
      BuildingHeader(),
      Strip({Icon("image_produce", 36), Heading("text_produce") | LeftAligned() | Grow(),
             Note("text_value") | OneLine()}),
      Rates("popup_makes", Icon("image_storage", 36)),
      Milestone(),
      PurchaseRow(),
  };
  return MapSheet("UIPopupProduction", content);
}

}  // namespace pomvel::game

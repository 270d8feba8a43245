/*
 * Stacks the production popup from the shared parts, adding one strip of its own for the product.
 * The heading in that strip grows, which pushes the value to the far end.
 */
#include "game/scenes/popups/popup_parts.h"
#include "game/scenes/popups/popups.h"
#include "game/scenes/theme/blocks.h"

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

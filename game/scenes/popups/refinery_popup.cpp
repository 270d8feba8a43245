/*
 * Builds the refinery popup from the shared parts, with an inset that sets the product beside its
 * recipe.
 */
#include "game/scenes/popups/popup_parts.h"
#include "game/scenes/popups/popups.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

// Reads from left to right as amount and icon going in, an arrow, then amount and icon coming out.
Widget Recipe() {
  const Widgets steps = {
      Amount("res_in"),  Icon("image_in", 32),  Picture("glyph_arrow", 22) | Tinted(theme::kCocoa),
      Amount("res_out"), Icon("image_out", 32),
  };
  return Row(steps) | Spacing(theme::kGapSmall);
}

}  // namespace

Template RefineryPopup() {
  const Widget product =
      Lines({Heading("text_produce") | LeftAligned(), Note("text_value") | LeftAligned() | OneLine()});
  // Strip holds a single row, so the inset is a Panel with the same padding, to fit the line of
  // needs below the recipe.
  const Widgets content = {
      BuildingHeader(),
      Panel({Row({product, Recipe()}), Note("text_refinery_needs") | LeftAligned() | OneLine()}) | Padding({12, 6}) |
          Spacing(0),
      Rates("popup_makes", Icon("image_large", 36)),
      Milestone(),
      PurchaseRow(),
  };
  return MapSheet("UIPopupRefinery", content);
}

}  // namespace pomvel::game

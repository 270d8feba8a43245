/*
 * Builds the dialog that tells how much of a currency is missing. One button closes it, the other
 * sends `openShop`; the dialog itself starts inactive.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_missing_currency.h"

namespace pomvel::game {

// The canvas gives it the shop.
Template MissingCurrencyPopup() {
  const Widget shortfall = Row({
      Amount("missing_currency_amount") | TextSize(theme::kTextHuge) | Ink(theme::kRaspberry),
      Heading("title_main") | TextSize(theme::kTextTitle),
  });
  // Has no action yet: `Sends` and `Grow` are added where the button joins the row, next to those
  // of its neighbour.
  const Widget toShop =
      GoldButton("button_to_shop", {Picture("icon_shop", 36), ButtonText() | Says("missing_to_shop")});
  return Dialog("UIMissingCurrency",
                {
                    Title() | Says("missing_title"),
                    Centered(Sunburst(Icon("image_main", theme::kIconLarge) | Bobs({0, 4}), 150)),
                    Panel({Text() | Says("missing_text"), shortfall}) | Spacing(0),
                    Row({QuietButton("button_later") | Says("missing_later") | Sends("close") | Grow(),
                         toShop | Sends("openShop") | Grow(2)}),
                }) |
         With<UIMissingCurrency>() | Chimes("sfx_denied") | Inactive();
}

}  // namespace pomvel::game

/*
 * Builds the dialog that offers idle earnings in three ways. The two offer buttons and the plain
 * collect button each call a different `UIIdleCash` method, while the close button just sends
 * `close`. The dialog starts inactive.
 */
#include "game/scenes/screens/booster_blocks.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/screens/ui_idle_cash.h"

namespace pomvel::game {
namespace {

constexpr float kOfferHeight = 68;
constexpr float kPriceWidth = 104;

/// What is to be had on the left, and what it takes on the right.
Widget Offer(std::string labelName, Widgets price) {
  // The label grows into whatever width the price pill leaves, so a long label never narrows the
  // pill from its fixed 104.
  return Row({
             ButtonText(std::move(labelName)) | LeftAligned() | Grow(),
             DarkPill(std::move(price)) | Size(kPriceWidth, 38) | Padding(0),
         }) |
         Grow();
}

Widget VideoButton() {
  const Widget offer = Offer("button_x2", {Picture("button_watch", 28), Outlined() | Says("button_watch")});
  // The spinner is a second child of the button, beside the offer, and not part of the price.
  return GoButton("addButton_x2", {offer, VideoSpinner()}) | Calls(&UIIdleCash::OnClickAd);
}

Widget PremiumButton() {
  // The picture shows the `cash` sprite but goes by the name `gem`, so look it up by that name.
  const Widget offer =
      Offer("button_x3", {Outlined("button_x3_cost", theme::kTextLarge), Picture("cash").Renamed("gem")});
  return GoldButton("addButton_x3", {offer}) | Calls(&UIIdleCash::OnClickPremium);
}

}  // namespace

Template IdleCashPopup() {
  return Dialog("UIIdleCash",
                {
                    Earnings("idle_cash_title", "offline_earnings", "idle_cash_text", "image_idleCashResource"),
                    VideoButton() | Height(kOfferHeight),
                    PremiumButton() | Height(kOfferHeight),
                    QuietButton("button_collect") | Says("earnings_collect") | ClickSound("sfx_coins") |
                        Calls(&UIIdleCash::OnClickNormal),
                    CloseButton() | Sends("close"),
                }) |
         With<UIIdleCash>() | Chimes("sfx_reward") | Inactive();
}

}  // namespace pomvel::game

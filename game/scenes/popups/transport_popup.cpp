/*
 * Builds the popup of a transport line: its cargo, the choice between selling and storing, and the
 * shared rates, milestone and purchase row. Each choice is a button that sends its own mode as the
 * message. Its frame and tick are separate objects, so the choice in force can be shown without
 * rebuilding the buttons.
 */
#include "game/scenes/popups/popup_parts.h"
#include "game/scenes/popups/popups.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

// The name may stay empty for a line with fixed text, such as the hint under "store".
Widget Remark(std::string name = {}) { return Note(std::move(name)) | OneLine() | LeftAligned(); }

Widget Cargo() {
  const Widget load = Row({Remark("storage_text"), Amount("text_transport_storage") | TextSize(theme::kTextBody),
                           Spacer(), Remark("text_transport_value")}) |
                      Spacing(6);
  return Strip({Picture("icon_train", 36), Lines({load, Remark("text_transport_destination")})});
}

/// One of two choices; the one in force is framed and ticked.
Widget Mode(const std::string& mode, Widget detail) {
  const Widget tick = Picture("icon_tick", theme::kIconSmall) | Anchored(anchor::kTopRight, {4, 6});
  // The tick is a child of the frame, so hiding the frame hides both. The frame reaches 2 beyond
  // the button on its sides, and being untouchable it leaves presses to the button below.
  const Widget frame =
      Box("frame", {tick}) | Named("image_" + mode + "_active") | Skin("frame") | Stretched(-2) | Untouchable();
  const Widget name = Heading() | Says("transport_" + mode) | TextSize(theme::kTextBody) | LeftAligned();
  // The mode string drives everything: "sell" gives "group_sell", "icon_sell",
  // "image_sell_active", the text "transport_sell" and the message "sell". A new mode needs its
  // picture and text under the same pattern.
  return QuietButton("group_" + mode, {Picture("icon_" + mode, 36), Lines({name, detail}), frame}) |
         Padding({12, 4, 8, 10}) | Sends(mode) | MinWidth(242) | Grow();
}

Widget Modes() {
  const Widget proceeds = Row({Remark("transport_sell_sub"), Remark("text_value")}) | Spacing(theme::kGapSmall) |
                          Aligned(Align::kStart, Align::kCenter);
  return Row({Mode("sell", proceeds),
              Mode("store", Remark() | Says("transport_store_sub") | Ink(theme::kChocolate.WithAlpha(0.75f))) |
                  TutorialTarget(PopupTarget::kStore)}) |
         Spacing(8);
}

/// A line is upgraded one level at a time, so these are never usable.
Widget Quantities() {
  const auto quantity = [](std::string name, std::string text) {
    return Stack({Note() | Reads(std::move(text)) | TextSize(theme::kTextLeast) | OneLine() |
                  Ink(theme::kCocoa.WithAlpha(0.55f))}) |
           Named(std::move(name)) | Skin("panel") | Pressable() | Size(42, 27);
  };
  // Two buttons of 42 and a gap of 3 need 87 across, which the growing upgrade button gives up in
  // the purchase row.
  return Grid(2, {quantity("button_x1", "x1"), quantity("button_x10", "x10"), quantity("button_x25", "x25"),
                  quantity("button_max", "max")}) |
         Spacing(3);
}

}  // namespace

Template TransportPopup() {
  // Holding adds the quantities to the shared row itself, so they stand beside the upgrade button
  // and not on a line below it.
  const Widgets content = {
      BuildingHeader(), Cargo(),
      Modes(),          Rates("popup_carries", Icon("image_storage", 36)),
      Milestone(),      PurchaseRow().Holding({Quantities()}),
  };
  return MapSheet("UIPopupTransport", content);
}

}  // namespace pomvel::game

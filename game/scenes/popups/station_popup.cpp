/*
 * Builds the station popup: two storage slots and three prices, each group under a caption,
 * between the shared header and the rates. It has no purchase row, so the sheet offers no upgrade
 * button.
 */
#include "game/scenes/popups/popup_parts.h"
#include "game/scenes/popups/popups.h"
#include "game/scenes/theme/blocks.h"

namespace pomvel::game {
namespace {

// The slot becomes the end of each object's name: "0" gives "title_storage_0" and
// "text_storage_0". Price names its parts in the same way.
Widget Stored(const std::string& slot) {
  return Strip({Lines({Note("title_storage_" + slot) | OneLine(), Amount("text_storage_" + slot)})});
}

Widget Price(const std::string& slot) {
  return Panel({Icon("res_image_" + slot), Note("text_res_" + slot) | OneLine(), Amount("text_value_" + slot)}) |
         Padding(6) | Spacing(0);
}

// The spacer takes up the rest of the row, which keeps icon and heading together at its start.
Widget Caption(std::string icon, Widget heading) {
  return Row({Picture(std::move(icon), theme::kIconSmall), heading | TextSize(theme::kTextBody), Spacer()}) |
         Spacing(6);
}

}  // namespace

Template StationPopup() {
  const Widgets goods = {
      Caption("icon_store", Heading() | Says("station_stored")),
      Grid(2, {Stored("0"), Stored("1")}),
      Caption("icon_sell", Heading("text_produce")),
      Grid(3, {Price("0"), Price("1"), Price("2")}),
  };
  return MapSheet("UIPopupStation", {BuildingHeader(), Column(goods) | Spacing(theme::kGapSmall) | Named("goods"),
                                     Rates("station_serves", Picture("icon_store", 36)), Milestone()});
}

}  // namespace pomvel::game

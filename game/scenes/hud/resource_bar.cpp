/*
 * Builds the bar that shows coins and cash, with a drawer below it for everything in stock. A tap
 * on the coins plate toggles the drawer, and a tap on the drawer closes it. The UIResources on the
 * outermost column is also the landmark for ToggleStock, which climbs to it from the plate and
 * searches down again for the drawer.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/scenes/hud/hud.h"
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_resources.h"
#include "game/ui/framework/ui_storage.h"

namespace pomvel::game {
namespace {

constexpr float kBarHeight = 68;
constexpr float kCoinsWidth = 250;
constexpr float kCashWidth = 196;
constexpr Insets kPadding{10, 4, 10, 8};
constexpr int kStockColumns = 3;
/// It covers the quest card, and no more.
constexpr float kStockWidth = 360;

Widget Plate(Widgets children, float width) {
  return Row(std::move(children)) | Skin("card_small") | Padding(kPadding) | Spacing(6) | Size(width, kBarHeight);
}

Widget StockRow() {
  // The entry takes the first image and the first label below it, so another image placed ahead of
  // the icon would be picked up in its stead.
  return Row({Icon("stock_icon", theme::kIconSmall),
              Amount("stock_amount") | TextSize(theme::kTextBody) | LeftAligned() | Grow()})
             .Renamed("stock_row") |
         Spacing(6) | Root() | With<UIStorageEntry>([](UIStorageEntry& entry) {
           entry.Icon = entry.Object().FindInChildren<ui::Image>();
           entry.TextAmount = entry.Object().FindInChildren<ui::Label>();
         });
}

/// All that the player owns. A tap on the coins drops it down, and another on either puts it away.
Widget StockDrawer() {
  // The grid starts without children; StockRow is the pattern from which UIStorage makes its
  // entries, three to a line.
  const Widget list = Grid(kStockColumns, {}) | Spacing(6) | Lists<UIStorage>(StockRow()) |
                      Set<UIStorage>([](UIStorage& stock) { stock.ShowIcons = stock.HideZeroEntries = true; });
  // The minimum height keeps the card from shrinking to its heading while the list is empty.
  return Card({Heading() | Says("hud_stock") | Ink(theme::kRaspberry), list}).Renamed("stock") | Width(kStockWidth) |
         MinHeight(92) | FadesIn() | OnClick([](SceneObject& drawer) { drawer.SetActive(false); }) | Inactive();
}

void ToggleStock(SceneObject& coins) {
  // The drawer is not below the plate, hence the way up and down again. Its name must stay
  // "stock", and the bar must keep its UIResources.
  SceneObject& drawer = coins.FindInParents<UIResources>()->Object().Descendant("stock");
  drawer.SetActive(!drawer.IsActive());
}

Widget Coins() {
  const Widget amounts = Column({
      Amount("coins") | TextSize(theme::kTextTitle - 4) | LeftAligned(),
      Note("coins_change") | Ink(theme::kDarkMint) | OneLine() | LeftAligned(),
  });
  // The amounts take up all the spare width, which pushes the arrow to the right edge.
  return Plate({Icon("main_res_icon"), amounts | Spacing(-3) | Grow(),
                Picture("glyph_down", 20) | Tinted(theme::kCaramel)},
               kCoinsWidth) |
         Named("button_stock") | Pressable() | OnClick(ToggleStock);
}

// This plate is not pressable as a whole and does not open the drawer.
Widget Cash() { return Plate({Picture("cash_m", 40), Amount("cash") | Grow(), MoreCashButton()}, kCashWidth); }

}  // namespace

Template ResourceBar() {
  // The drawer shares a column with the plates, so it opens right below them, and the alignment to
  // the start gives both the same left edge.
  return Column({Row({Coins(), Cash()}) | Spacing(6), StockDrawer()}).Renamed("ResourceBar") | Spacing(2) |
         Aligned(Align::kStart, Align::kStart) | Root() | With<UIResources>();
}

}  // namespace pomvel::game

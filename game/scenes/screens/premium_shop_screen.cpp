/*
 * Builds the premium shop page: a head with the player's purse, a scrolling list of two sections,
 * and a notice for what was received. The section names are built from resource types, and `Wire`
 * uses the same types to find the sections again and hand them to `UIPremiumShop`. Products and
 * packages are row templates that list behaviours place into empty grids. The two HUD buttons at
 * the end open the shop at its gems section.
 */
#include "game/scenes/screens/screens.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_fader.h"
#include "game/ui/framework/ui_resources.h"
#include "game/ui/screens/ui_premium_shop.h"
#include "game/ui/screens/ui_shop_lists.h"

namespace pomvel::game {
namespace {

/// The `resourceType`s that the sections offer.
constexpr const char* kGems = "cash";
// The two types lead to sections named `section_cash` and `section_coins`.
constexpr const char* kCoins = "coins";

constexpr float kSealSize = 66;
constexpr Vec2 kSealOverhang{0, 8};
// The large top inset keeps the title row clear of the awning, which is 53 high and hangs at the
// card's top edge.
constexpr Insets kHeadPadding{22, 52, 22, 16};

Widget Head() {
  // The purse is a root of its own with its own `UIResources`, separate from the `UIPremiumShop`
  // on the page.
  const Widget purse =
      Pill({Picture("cash_m", 34), Amount("cash")}) | Skin("panel") | Padding({12, 4}) | Root() | With<UIResources>();
  return Card({
             Picture("awning") | Size(508, 53) | Anchored(anchor::kTop, {0, 6}),
             Row({Title() | Says("shop_title") | LeftAligned() | Grow(), purse}),
             CloseButton() | Anchored(anchor::kTopRight, {12, 12}) | Sends("close"),
         }) |
         Padding(kHeadPadding);
}

// Puts a heading pill in front of the given children. The name must stay `section_` plus the type,
// since `Wire` looks it up in that form.
Widget Section(const std::string& resourceType, std::string titleKey, Widgets children) {
  children.insert(children.begin(), Centered(DarkPill({Outlined() | Says(std::move(titleKey))}) | Padding({18, 2})));
  return Column(std::move(children)).Renamed("section_" + resourceType) | Spacing(8);
}

Widget Video() {
  // The countdown is inactive at first, so the column starts with just the title row.
  const Widget texts = Column({
      Row({Heading() | Says("shop_video"), Amount("video_value1") | Ink(theme::kDarkMint)}) | Spacing(6) |
          Aligned(Align::kStart, Align::kCenter),
      Countdown("premium_video_timeleft") | TextSize(theme::kTextSmall) | Ink(theme::kCocoa) | LeftAligned() |
          Inactive(),
  });
  const Widget watch =
      SkinButton("button_green", "button_watch1",
                 {Icon("image_watch1", 36) | Shows("button_watch"), ButtonText() | Says("button_watch")});
  // The card sets no root of its own, unlike the product and package rows, because it is placed
  // directly in the gems section and not repeated by a list.
  return Card({Row({Picture("icon_gift", 52), texts | Spacing(0) | Grow(),
                    watch | GreysTo("button_green_disabled") | Calls(&UIPremiumShop::WatchVideoForPremium)})});
}

Widget Seal() {
  // The seal hangs 8 over the top of its card and is untouchable, so a tap on it does not get lost
  // to the card beneath. It starts hidden.
  const Widget text = Outlined("info_star_text", theme::kTextLeast + 1) | Wrapping();
  return Stack({text}) | Named("info_star") | Skin("starburst") | Padding(6) | Size(kSealSize, kSealSize) |
         Anchored(anchor::kTopRight, kSealOverhang) | Untouchable() | Inactive();
}

Widget Product() {
  const Widget offer = Column({
      Row({Amount("premium_amount") | TextSize(theme::kTextTitle), Picture("cash", theme::kIconSmall)}) | Spacing(2),
      GoButton("button_buy") | Says("shop_free") | Compact(),
  });
  // The whole card can be pressed as well as its buy button. The seal comes last, after the row it
  // overlaps.
  return Card({Row({Icon("offer_image", 104) | Bobs({0, 2}), offer | Spacing(2) | Grow()}) |
                   Aligned(Align::kCenter, Align::kEnd) | Spacing(6),
               Seal()})
             .Renamed("product_row") |
         MinHeight(156) | Aligned(Align::kStretch, Align::kEnd) | Pressable() | Root();
}

Widget Package() {
  // Shares the names `offer_image`, `premium_amount` and `button_buy` with the product row, but
  // here the button also has a currency icon and a named text.
  const Widget buy =
      GoldButton("button_buy", {Icon("icon_currency", theme::kIconSmall), ButtonText("button_buy_text")});
  return Card({Centered(Icon("offer_image", theme::kIconLarge)), Heading("premium_amount"), buy | Compact()})
             .Renamed("package_row") |
         Spacing(4) | Pressable() | Root();
}

/// At the foot of the page, where it covers no offer.
Widget Received() {
  // The notice starts inactive and its group starts at alpha 0, so activating it alone does not
  // make it visible; the fader has to raise the alpha. It is untouchable, so it blocks no button
  // below it.
  const Widget prize = Sunburst(Icon("currency_icon", 64), 76);
  return DarkPill({prize, Outlined("currency_amount", theme::kTextHuge + 4)}).Renamed("received") |
         Skin("bubble_dark") | Padding({24, 4, 32, 6}) | Spacing(theme::kGap) | Anchored(anchor::kBottom, {0, 14}) |
         Rises(40) | Untouchable() | Root() | With<Map::UI::UIFader>([](Map::UI::UIFader& fader) {
           // Has to come before the next line, which writes through this pointer. The object
           // therefore needs a `ui::Group` by the time this runs.
           fader.uiElement = fader.Object().Find<ui::Group>();
           fader.uiElement->Alpha = 0;
         }) |
         Chimes("sfx_reward") | Inactive();
}

// Finds its targets by name among the page's descendants, so it needs the sections and the notice
// to exist already.
void Wire(UIPremiumShop& shop) {
  shop.boughtNotification = shop.Object().Descendant("received");
  // Must be filled before the loop, which walks it. The rects are added in the same order, so an
  // index means the same section in both lists: 0 is `section_cash`, 1 is `section_coins`.
  shop.paymentResourcesTypes = {kGems, kCoins};
  for (const std::string& type : shop.paymentResourcesTypes) {
    shop.paymentResourceRects.emplace_back(ui::RectTransform::Of(shop.Object().Descendant("section_" + type)));
  }
}

// Shared by the shop button and the plus button, so both open the same section; a change here
// moves both.
Step OpensShopAtGems() {
  return Calls<UIPremiumShop>([](UIPremiumShop& shop) { shop.Open(kGems); });
}

}  // namespace

Template PremiumShopScreen() {
  // Both grids start empty. Products come in two columns and packages in three, and each grid has
  // its own list behaviour with its own row template.
  const Widget products = Grid(2, {}) | Named("basic_packages") | Lists<UIPaymentProductList>(Product());
  const Widget packages = Grid(3, {}) | Named("timemachine_packages") | Lists<UIFastForwardPackagesList>(Package());
  // Received stays outside the scroll list, so it keeps its place at the foot of the page while
  // the offers move.
  return Page("UIPremiumShop",
              {
                  Head(),
                  ScrollList("scroll_view", {Section(kGems, "shop_gems", {Video(), products}),
                                             Section(kCoins, "shop_fast_forward", {packages})}),
                  Received(),
              }) |
         With<UIPremiumShop>(Wire) | Closable() | FadesIn() | Chimes("sfx_open") | Inactive();
}

Template ShopButton() { return HudButton("button_shop", "icon_shop", "hud_shop") | OpensShopAtGems(); }

Template MoreCashButton() {
  return RoundButton("button_more_cash", "glyph_plus", "round_green", theme::kTapSize) | OpensShopAtGems();
}

}  // namespace pomvel::game

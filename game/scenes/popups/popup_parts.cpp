/*
 * Builds the parts that the map's popups share, as widgets that are styled by piping them through
 * steps. MapSheet is the outer frame and sets up its MapPopup, while the other functions return
 * pieces to put inside it. The pieces build on one another: BuildingHeader fills PopupHeader, and
 * Rates and Milestone are made of Strip and Lines. Buttons act by sending a named message such as
 * "close" or "upgrade", so nothing here refers to whatever handles it.
 */
#include "game/scenes/popups/popup_parts.h"

#include "game/app/tutorial_object.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/world/map_popup.h"

namespace pomvel::game {
namespace {

constexpr Insets kSheetPadding{24, 16, 24, 16 + theme::kSheetHem};
// Also the gap between the two rate tiles and in the purchase row, so that gaps match across and
// down the sheet.
constexpr float kSheetSpacing = 7;
constexpr Vec2 kPictureSize{116, 96};
constexpr float kTitleSize = 27;
/// Keeps the title clear of the close button.
constexpr float kTitleWidth = 320;

Widget EraPlaque() {
  return Stack({Outlined("era_indicator_text", theme::kTextSmall)}) | Named("era_indicator_image") |
         Skin("era_indicator_teal") | Padding({18, 0, 18, 3}) | Height(32);
}

Widget RebuildButton() {
  const Widgets face = {Picture("icon_era", 26), Outlined() | Says("popup_rebuild")};
  return SkinButton("button_blue", "button_eraUpgrade", face) | Compact() | Sends("eraUpgrade") | Inactive();
}

// One button holds both faces and starts with the "off" face showing. Whoever flips the switch has
// to change both objects, or the two faces show together or not at all.
Widget PremiumSwitch() {
  const Widget gem = Picture("cash_m", 34);
  const Widget off = Stack({gem}) | Named("button_premium_toggler_inactive");
  const Widget on =
      Row({gem, Picture("glyph_tick", 22)}) | Spacing(0) | Named("button_premium_toggler_active") | Inactive();
  return GoldButton("premium_upgrade_toggler", {off, on}) | Padding({8, 4, 8, 10}) | Width(78) |
         Sends("togglePremiumUpgrade");
}

}  // namespace

// The marker stores the bare number, so kClose arrives as 12. Renumbering the enum changes which
// button a tutorial step points at.
Step TutorialTarget(PopupTarget target) {
  return With<TutorialObject>([=](TutorialObject& marker) { marker.tutorialObjectId = static_cast<int>(target); });
}

Widget MapSheet(std::string name, Widgets children) {
  children.push_back(CloseButton() | Sends("close") | TutorialTarget(PopupTarget::kClose));
  // Padding and spacing are steps, which can be called directly on an object. Piped after Sheet
  // they would reach the sheet's own object, not the card inside it. The sheet must therefore
  // contain a descendant named "card".
  return Sheet(std::move(name), std::move(children)) | With<MapPopup>([](MapPopup& popup) {
           SceneObject& card = popup.Object().Descendant("card");
           Padding(kSheetPadding)(card);
           Spacing(kSheetSpacing)(card);
           popup.Card = ui::RectTransform::Of(card);
         }) |
         Popup();
}

// The title is put in front of the caller's lines, so an empty list still gives a header with a
// title.
Widget PopupHeader(Widgets lines) {
  lines.insert(lines.begin(), Title("title_main") | TextSize(kTitleSize) | LeftAligned() | MaxWidth(kTitleWidth));
  return Row({Icon("image_main") | Size(kPictureSize.x, kPictureSize.y),
              Lines(std::move(lines)) | Spacing(2) | Aligned(Align::kStart, Align::kCenter)});
}

// The row's minimum height of 38 is more than the plaque's 32, which leaves room for the rebuild
// button while that is still hidden.
Widget BuildingHeader() {
  return PopupHeader({
      Note("title_sub") | LeftAligned() | OneLine(),
      Row({EraPlaque(), Stack({RebuildButton()}) | Named("rebuild")}) | Padding({0, 2, 0, 0}) | MinHeight(38),
  });
}

Widget Strip(Widgets children) { return Panel({Row(std::move(children))}) | Padding({12, 6}); }

Widget Lines(Widgets children) { return Column(std::move(children)) | Spacing(0) | Grow(); }

Widget Rates(std::string captionKey, Widget icon) {
  const auto tile = [](Widget picture, std::string key, Widget figure) {
    return Strip({picture, Lines({Note() | Says(std::move(key)) | LeftAligned(), figure | LeftAligned()})});
  };
  return Grid(2,
              {
                  tile(icon, std::move(captionKey), Amount("text_current_level")),
                  tile(Picture("icon_upgrade", 36), "popup_next_level",
                       Amount("text_next_level") | Ink(theme::kDarkMint)),
              }) |
         Spacing(kSheetSpacing);
}

Widget Milestone() {
  const auto reward = [](std::string name) { return Amount(std::move(name)) | TextSize(theme::kTextSmall + 1); };
  // Lines grows, so the bar takes the width that the 130 of the rewards and the star leave over.
  // Spacing(2) comes after Lines and replaces the 0 set there.
  const Widget way = Lines({Note() | Says("popup_milestone") | LeftAligned(),
                            ProgressBar("progress_level", "bar_gold", "progress_level_text") | Height(22)}) |
                     Spacing(2);
  const Widget rewards =
      Column({reward("next_step_income_boost") | LeftAligned(), reward("next_step_cash_gain") | LeftAligned()}) |
      Spacing(0) | Width(130);
  return Strip({Picture("icon_star", 36), way, rewards}) | Named("milestone");
}

Widget UpgradeButton() { return GoButton("button_upgrade") | Sends("upgrade"); }

// Repeating while held and the tutorial mark are added here and not in UpgradeButton, so a popup
// that uses that button alone gets neither.
Widget PurchaseRow() {
  return Row({PremiumSwitch(), UpgradeButton() | RepeatsWhileHeld() | TutorialTarget(PopupTarget::kUpgrade) | Grow()}) |
         Spacing(kSheetSpacing);
}

}  // namespace pomvel::game

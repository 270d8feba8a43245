#include "game/scenes/world/badges.h"

#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/scenes/theme/blocks.h"
#include "game/ui/framework/ui_follow_object.h"
#include "game/ui/framework/ui_storage.h"
#include "game/ui/world/building_frame.h"

namespace pomvel::game {
namespace {

/// Further out, neighbouring badges would run into each other.
constexpr float kWidestView = 24.5f;

// From the marker to the tip of the tail, in world units.
constexpr float kAboveRoof = 2.5f;
/// A line's badge covers its marker, so that a tap there reaches the line.
constexpr float kOnTrack = -0.15f;
constexpr Vec2 kBuildingExtent{6, kAboveRoof + 1.9f};

constexpr Insets kPadding{7, 5, 9, 7};
constexpr Insets kLinePadding{7, 5, 8, 5};
constexpr float kTailLength = 7;
constexpr float kGoodSize = 22;
constexpr float kModeSize = 20;
constexpr float kChipSize = 32;
constexpr float kHintSize = 28;
constexpr float kBarHeight = 8;
constexpr float kFigureSize = theme::kTextSmall;
/// Room for three digits, so that a badge does not twitch with every delivery.
constexpr float kFigureWidth = 32;

/// A bubble is made to hang from a point. Here its parents take their size from it instead.
void JoinLayout(SceneObject& object) { ui::RectTransform::Of(object).SetSizing({}); }

Widget Badge(std::string name, Widget bubble, float lift, float widestView = kWidestView) {
  const Widget holder = Stack({bubble | JoinLayout}).Renamed("holder") | Padding({0, 0, 0, kTailLength});
  return Stack({holder}).Renamed(std::move(name)) | Anchored(anchor::kBottom) | Filled(colors::kClear) |
         With<ui::Group>([](ui::Group& group) { group.LetsDragsThrough = true; }) |
         With<UIFollowObject>([=](UIFollowObject& follower) {
           follower.HideObj = follower.Object().Child(0);
           follower.OffsetWorld = {0, lift, 0};
           follower.ShowBelowCamOrthoSize = widestView;
         }) |
         Root();
}

Widget BuildingBadge(std::string name, Widget bubble) {
  const Widget frame = Box("building_frame") | Anchored(anchor::kTop) | Inactive() |
                       With<BuildingFrame>([](BuildingFrame& span) { span.Extent = kBuildingExtent; });
  return Badge(std::move(name), std::move(bubble), kAboveRoof).Holding({frame});
}

Widget Tight(Widgets children) { return Row(std::move(children)) | Spacing(theme::kGapSmall); }

Widget Figure(std::string name) { return Amount(std::move(name)) | TextSize(kFigureSize) | LeftAligned(); }

Widget Stock(std::string icon, std::string figure) {
  return Row({Icon(std::move(icon), kGoodSize), Figure(std::move(figure)) | MinWidth(kFigureWidth)}) | Spacing(2) |
         Aligned(Align::kStart, Align::kCenter);
}

/// Hops on the badge's corner while there is something to buy.
Widget BuyHint(std::string name) {
  // The arrow alone would be lost on the grass.
  return Stack({Picture("icon_upgrade", 19)}) | Named(std::move(name)) | Skin("round_quiet") | Padding({0, 0, 0, 2}) |
         Size(kHintSize, kHintSize) | Anchored(anchor::kTopLeft, {-12, 13}) | Bobs({0, 4}) | Inactive();
}

Widget EraHint() {
  return Stack({Picture("icon_era", 20)}) | Named("era_up_button") | Skin("button_blue") | Padding({0, 0, 0, 4}) |
         Size(kChipSize, kChipSize) | Anchored(anchor::kTopRight, {14, 20}) | Bobs({0, 4}) | Inactive();
}

/// The level on a chip of its era's colour, and beside it what the building is doing.
Widget LevelBubble(Widgets doings) {
  const Widget chip = Stack({Outlined("level", kFigureSize)}) | Named("level_button") | Skin("button_teal") |
                      Padding({6, 0, 6, 5}) | MinWidth(kChipSize) | Height(kChipSize);
  return Bubble({Tight({chip}).Holding(std::move(doings)), BuyHint("levelup_arrow"), BuyHint("levelup_arrow2"),
                 EraHint()}) |
         Padding(kPadding);
}

Widget WorkInHand(Widgets stocks) {
  stocks.push_back(ProgressBar("progress", "bar_gold") | Height(kBarHeight));
  return Column(std::move(stocks)) | Spacing(1);
}

Widget LockedBubble() {
  const Widget price =
      Tight({Picture("icon_lock", 24), Outlined("cost", kFigureSize + 1), Icon("icon_cost", kGoodSize)});
  return DarkBubble({price, BuyHint("unlock_arrow")}) | Padding({9, 6, 10, 8});
}

Widget StationRow() {
  return Stock("icon", "amount").Renamed("station_row") | Root() | With<UIStorageEntry>([](UIStorageEntry& row) {
           row.Icon = row.Object().Descendant("icon").Find<ui::Image>();
           row.TextAmount = row.Object().Descendant("amount").Find<ui::Label>();
         });
}

Widget LoadBar() {
  const Widget load =
      Box("progress") | Named("progress") | Skin("104_green_small") | Stretched(1) | Pivot(anchor::kBottom);
  return Box("load_bar", {load}) | Skin("bar_track") | Size(kBarHeight, 28);
}

}  // namespace

Widget ProductionBadge() {
  return BuildingBadge("badge_production", LevelBubble({WorkInHand({Stock("icon_res", "storage")})}));
}

Widget RefineryBadge() {
  const Widget work = WorkInHand({Stock("icon_res_out", "storage_out"), Stock("icon_res_in", "storage_in")});
  return BuildingBadge("badge_refinery", LevelBubble({work}));
}

Widget StationBadge() {
  const Widget list = Column({}).Renamed("storage_list") | Spacing(1) | MinWidth(kGoodSize) | MinHeight(kGoodSize) |
                      Lists<UIStorage>(StationRow()) | Set<UIStorage>([](UIStorage& list) { list.ShowIcons = true; });
  return BuildingBadge("badge_station", Bubble({list}));
}

Widget LockedBuildingBadge() { return BuildingBadge("badge_locked", LockedBubble()); }

/// Lines crowd round their station, so their badge is narrow: the figure stands under the icons.
Widget LineBadge() {
  const Widget icons = Row({
      Picture("icon_train", kGoodSize) | Named("icon_train"),
      Icon("icon_res", kGoodSize) | Inactive(),
      Picture("icon_sell", kModeSize) | Named("icon_sell"),
      Picture("icon_store", kModeSize) | Named("icon_store"),
  });
  const Widget cargo = Column({icons | Spacing(1), Amount("storage") | TextSize(theme::kTextLeast)}) | Spacing(-3) |
                       Height(kChipSize + 3) | Aligned(Align::kCenter, Align::kCenter);
  return Badge("badge_line", LevelBubble({cargo, LoadBar()}) | Padding(kLinePadding), kOnTrack);
}

Widget LockedLineBadge() { return Badge("badge_line_locked", LockedBubble(), kOnTrack); }

Widget AreaBadge() {
  const Widget price = Tight({Icon("icon_cost", theme::kIconSmall), Amount("cost")}) | Named("unlock_button") |
                       Skin("bubble_dark") | Padding({14, 4, 14, 6}) | MinHeight(theme::kTapSize);
  const Widget bubble = Bubble({Tight({Picture("icon_lock", 32), Heading("requirement_year")}), price}) |
                        Padding({12, 8, 12, 12}) | Spacing(theme::kGapSmall);
  return Badge("badge_area", bubble, 0, ui::Sizing::kNoLimit);
}

}  // namespace pomvel::game

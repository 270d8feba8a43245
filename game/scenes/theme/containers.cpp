/*
 * Builds the boxes that arrange other widgets: a Box gets a layout component, and cards, panels,
 * pills and bubbles add a skin and padding to a row or column. Row, Column and Grid set a default
 * spacing, which a later Spacing step replaces. Scrolling lists wrap a column in a masked view
 * with a thumb.
 */
#include "game/scenes/theme/containers.h"

#include "engine/ui/group.h"
#include "game/scenes/theme/pictures.h"
#include "game/scenes/theme/scroll_thumb.h"
#include "game/scenes/theme/wiring.h"
#include "game/ui/framework/scroll_view_ensure_visible.h"

namespace pomvel::game {
namespace {

// Paddings include what a skin's shadow takes of its rectangle.
constexpr Insets kCardPadding{14, 11, 14, 14};
constexpr Insets kPanelPadding{12, 10};
constexpr Insets kPillPadding{12, 2};
constexpr Insets kBubblePadding{9, 5, 9, 7};
constexpr float kPillHeight = 32;
constexpr float kThumbWidth = 5;
/// How far a bubble's tail hangs below it.
constexpr float kTailLength = 7;

Widget PillOf(std::string skin, Widgets children) {
  return Row(std::move(children)).Renamed("pill") | Skin(std::move(skin)) | Padding(kPillPadding) |
         Spacing(theme::kGapSmall) | MinHeight(kPillHeight);
}

// The skin needs a second sprite for its tail: "bubble_dark" goes with "bubble_dark_tail".
Widget BubbleOf(const std::string& skin, Widgets children) {
  children.push_back(Picture(skin + "_tail") | Anchored(anchor::kBottom, {0, -kTailLength}));
  // The bubble is raised by 7 and its tail lowered by 7, so the tail's lower end comes to rest at
  // the object's position.
  return Column(std::move(children)).Renamed("bubble") | Skin(skin) | Padding(kBubblePadding) | Spacing(1) |
         Anchored(anchor::kBottom, {0, kTailLength}) |
         With<ui::Group>([](ui::Group& group) { group.LetsDragsThrough = true; });
}

// The content comes before the thumb, which is thus drawn over it. The clear fill lets a drag
// start in the gaps between items, and the thumb is untouchable so as not to get in the way.
Widget Scrolling(std::string name, Widget content) {
  // ScrollThumb needs the image that Skin adds, and looks for the scroll view among its parents.
  const Widget thumb = Box("thumb") | Skin("bar_white") | Tinted(theme::kCocoa.WithAlpha(0.55f)) | Width(kThumbWidth) |
                       Docked(Edge::kRight) | Untouchable() | With<ScrollThumb>();
  return Box("scroll_view", {std::move(content), thumb}) | Named(std::move(name)) | Filled(colors::kClear) |
         With<ui::Mask>() | With<ui::ScrollView>() | With<ScrollViewEnsureVisible>() | Grow();
}

}  // namespace

Widget Row(Widgets children) { return Box("row", std::move(children)) | With<ui::RowLayout>() | Spacing(theme::kGap); }

Widget Column(Widgets children) {
  return Box("column", std::move(children)) | With<ui::ColumnLayout>() | Spacing(theme::kGap);
}

Widget Grid(int columns, Widgets children) {
  return Box("grid", std::move(children)) |
         With<ui::GridLayout>([=](ui::GridLayout& grid) { grid.Columns = columns; }) | Spacing(theme::kGap);
}

// Sets no spacing, since its children share the same place.
Widget Stack(Widgets children) { return Box("stack", std::move(children)) | With<ui::StackLayout>(); }

Widget Spacer() { return Box("spacer") | Grow(); }

// The column stretches this row instead, and the row centres the child at its own width.
Widget Centered(Widget child) { return Row({std::move(child)}); }

Widget Card(Widgets children) {
  return Column(std::move(children)).Renamed("card") | Skin("card_small") | Padding(kCardPadding);
}

Widget Panel(Widgets children) {
  return Column(std::move(children)).Renamed("panel") | Skin("panel") | Padding(kPanelPadding);
}

Widget Pill(Widgets children) { return PillOf("pill_cream", std::move(children)); }

Widget DarkPill(Widgets children) { return PillOf("pill_dark", std::move(children)); }

Widget Bubble(Widgets children) { return BubbleOf("bubble", std::move(children)); }

Widget DarkBubble(Widgets children) { return BubbleOf("bubble_dark", std::move(children)); }

// The column takes the object name "content"; the list's own name goes to the scroll view around
// it.
Widget ScrollList(std::string name, Widgets children) {
  return Scrolling(std::move(name), Column(std::move(children)).Renamed("content"));
}

}  // namespace pomvel::game

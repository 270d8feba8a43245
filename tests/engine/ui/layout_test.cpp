/*
 * Checks the rectangles that anchors, insets and layout groups produce, by building small widget
 * trees with Show and comparing RectOf with results worked out by hand. Rects are x, y, width and
 * height with y pointing up, so a row's first child is leftmost and a column's first child is
 * topmost. Changes made straight on a RectTransform are read back at once, while changes to a
 * group's children are read after a Frame.
 */
#include "engine/ui/layout.h"

#include "tests/support/vectors.h"
#include "tests/support/widget_test.h"

namespace pomvel::ui {
namespace {

using Layouts = WidgetTest;

Template Block(std::string name, float width, float height) { return Box(std::move(name)) | Size(width, height); }

TEST_F(Layouts, TheCanvasScalesToFitAnyWindow) {
  Show({Block("corner", 90, 60) | Anchored(anchor::kTopRight, {-30, -30}), Box("cover") | Stretched(24)});
  const struct {
    // The scale is the smaller of width / 540 and height / 960. A 1080 by 2400 window gives min(2,
    // 2.5) = 2, so the corner block is 180 by 120 and starts at x = 1080 - 60 - 180 = 840.
    glm::ivec2 screen;
    Rect corner;
    Rect cover;
  } cases[] = {
      {{540, 960}, {420, 870, 90, 60}, {24, 24, 492, 912}},
      {{360, 640}, {280, 580, 60, 40}, {16, 16, 328, 608}},
      {{1920, 960}, {1800, 870, 90, 60}, {24, 24, 1872, 912}},
      {{1080, 2400}, {840, 2220, 180, 120}, {48, 48, 984, 2304}},
  };
  for (const auto& [screen, corner, cover] : cases) {
    Screen::SetSize(screen.x, screen.y);
    Frame();
    EXPECT_EQ(RectOf("corner"), corner);
    EXPECT_EQ(RectOf("cover"), cover);
  }
}

TEST_F(Layouts, InsetsAndSizesTakeEffectAtOnce) {
  Show({Box("parent", {Box("child") | Stretched(10)}) | Size(200, 100) | Anchored(anchor::kBottomLeft)});
  RectTransform& child = Part<RectTransform>("child");
  child.SetWidth(100);
  // The width changes around the centre: 180 wide from x = 10 becomes 100 wide from x = 50. No
  // Frame runs before the check.
  EXPECT_EQ(RectOf("child"), (Rect{50, 10, 100, 80}));
  child.SetInsetAndSize(Edge::kLeft, 5, 30);
  child.SetInsetAndSize(Edge::kTop, 7, 20);
  EXPECT_EQ(RectOf("child"), (Rect{5, 73, 30, 20}));

  Part<RectTransform>("parent").SetSizeDelta({200, 300});
  Frame();
  // The top inset still holds after the parent grows: 300 - 7 - 20 = 273.
  EXPECT_EQ(RectOf("child"), (Rect{5, 273, 30, 20}));
}

TEST_F(Layouts, AWidgetStaysWhereItsObjectWasMoved) {
  Show({Box("badge", {Block("content", 20, 10)}) | With<RowLayout>() | Anchored(anchor::kCenter)});
  Widget("badge").GetTransform().SetPosition({100, 200, 0});
  (Block("more", 20, 10)).Instantiate(Widget("badge"));
  Frame();
  EXPECT_EQ(RectOf("badge"), (Rect{80, 195, 40, 10}));
  // The centre of a 540 by 960 canvas is (270, 480), so standing at (100, 200) means an offset of
  // (-170, -280). The row then widens from 20 to 40 around that point.
  EXPECT_THAT(Part<RectTransform>("badge").AnchoredPosition(), IsNear(Vec2(-170, -280)));
}

TEST_F(Layouts, ARowSharesOutWhatItsFixedChildrenLeave) {
  Show({Box("row", {Block("a", 50, 20), Box("b") | Height(40) | Grow(), Box("c") | Height(10) | Grow(3)}) |
        With<RowLayout>() | Padding(5) | Spacing(10) | Width(280) | Anchored(anchor::kBottomLeft)});
  EXPECT_EQ(RectOf("row"), (Rect{0, 0, 280, 50}));
  EXPECT_EQ(RectOf("a"), (Rect{5, 15, 50, 20}));
  // Padding takes 10, spacing 20 and the fixed child 50 of the 280, leaving 200 to split 1 to 3
  // into 50 and 150.
  EXPECT_EQ(RectOf("b"), (Rect{65, 5, 50, 40}));
  EXPECT_EQ(RectOf("c"), (Rect{125, 20, 150, 10}));
}

TEST_F(Layouts, AColumnFollowsItsChildrenAsTheyComeAndGo) {
  Show(
      {Box("column", {Block("a", 40, 20), Box("b") | Height(30), Block("floater", 500, 500) | Anchored(anchor::kTop)}) |
           With<ColumnLayout>() | Spacing(10) | Anchored(anchor::kBottomLeft),
       Box("elsewhere")});
  // The anchored floater is left out of the sum: 20 + 10 + 30 = 60.
  EXPECT_EQ(RectOf("column"), (Rect{0, 0, 40, 60}));
  EXPECT_EQ(RectOf("b"), (Rect{0, 0, 40, 30}));

  // The changes build on each other, so their order matters; c, for example, joins while b is
  // hidden: 20 + 10 + 5 = 35.
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { Widget("b").SetActive(false); }, 20}, {[&] { Block("c", 10, 5).Instantiate(Widget("column")); }, 35},
      {[&] { Widget("b").SetActive(true); }, 75},  {[&] { Widget("a").SetParent(Widget("elsewhere")); }, 45},
      {[&] { Widget("b").Destroy(); }, 5},
  };
  for (const auto& [change, height] : changes) {
    change();
    Frame();
    EXPECT_EQ(RectOf("column").height, height);
    EXPECT_FALSE(canvas->Find<RectTransform>()->NeedsLayout());
  }
}

TEST_F(Layouts, AGrowingChildGivesWayInAColumnThatIsTooLow) {
  const Template list = Box("list", {Block("long", 10, 500)}) | With<StackLayout>() | Grow();
  Show({Box("column", {Block("head", 10, 30), list}) | With<ColumnLayout>() | MaxHeight(100) |
        Anchored(anchor::kBottomLeft)});
  EXPECT_EQ(RectOf("list"), (Rect{0, 0, 10, 70}));
}

TEST_F(Layouts, AGridRowIsAsHighAsItsHighestChild) {
  Show({Box("grid", {Box("a") | Height(10), Box("b") | Height(30), Box("c") | Height(20)}) | With<GridLayout>() |
        Spacing(10) | Width(110) | Anchored(anchor::kBottomLeft)});
  // The top row is 30 high and spans y = 30 to 60, so the 10 high child is centred at y = 40.
  EXPECT_EQ(RectOf("a"), (Rect{0, 40, 50, 10}));
  EXPECT_EQ(RectOf("b"), (Rect{60, 30, 50, 30}));
  EXPECT_EQ(RectOf("c"), (Rect{0, 0, 50, 20}));
}

}  // namespace
}  // namespace pomvel::ui

/*
 * Measures and places a widget's children as a row, a column, a grid or a stack. The base class
 * gathers the children that take part, takes off the padding and hands the rest to the virtual
 * methods of the concrete layout. Measuring and placing share their helpers (ShareOut for rows,
 * WidthIn for columns and cells, RowHeights for grids), so a height that was asked for matches the
 * widths used later; change them together. Items are gathered anew for each call, and nothing
 * measured is kept.
 */
#include "engine/ui/layout.h"

#include <functional>

namespace pomvel::ui {
namespace {

// Going through std::invoke lets callers pass a lambda, std::identity or a pointer to a method
// such as PreferredWidth.
float Sum(const auto& range, const auto& valueOf) {
  float sum = 0;
  for (const auto& element : range) sum += std::invoke(valueOf, element);
  return sum;
}

// Starts at 0, so an empty range or one of negative values gives 0.
float Largest(const auto& range, const auto& valueOf) {
  float largest = 0;
  for (const auto& element : range) largest = std::max(largest, std::invoke(valueOf, element));
  return largest;
}

float Grow(const RectTransform* item) { return item->GetSizing().grow; }

/// Where the first of some lengths starts in a line, and the gap after each.
struct Spread {
  float start;
  float gap;
};

// Needs at least one length, as the count of gaps is unsigned before it is converted. Three
// lengths of 20 in a room of 100 with spacing 5 leave 30 spare; stretched, each gap becomes 5 + 15
// = 20. A single item or a lack of room falls through to the second return, where `kStretch`
// centres.
Spread SpreadOut(const std::vector<float>& lengths, float room, float spacing, Align align) {
  const auto gaps = static_cast<float>(lengths.size() - 1);
  const float spare = room - Sum(lengths, std::identity{}) - spacing * gaps;
  if (align == Align::kStretch && gaps > 0 && spare > 0) return {0, spacing + spare / gaps};
  return {spare * ShareBefore(align), spacing};
}

}  // namespace

float Layout::PreferredWidth() {
  const Items items = FindItems();
  // No items means padding only; Gaps would wrap around on a count of zero.
  return Padding.Sum().x + (items.empty() ? 0 : MeasureWidth(items));
}

float Layout::PreferredHeight(float width) {
  const Items items = FindItems();
  return Padding.Sum().y + (items.empty() ? 0 : MeasureHeight(items, std::max(0.f, width - Padding.Sum().x)));
}

void Layout::Arrange() {
  const Vec2 room = glm::max(GetRect().Size() - Padding.Sum(), 0.f);
  if (const Items items = FindItems(); !items.empty()) PlaceItems(items, {Padding.left, Padding.top, room.x, room.y});
}

float Layout::WidthIn(RectTransform& item, float cellWidth) const {
  // An item that is not stretched takes no more than the cell, but its own sizing has the last
  // word and may push it past the cell.
  const float wanted = AlignX == Align::kStretch ? cellWidth : std::min(cellWidth, item.PreferredWidth());
  return item.GetSizing().Clamp({wanted, 0}).x;
}

void Layout::PlaceIn(RectTransform& item, const Rect& cell) const {
  const float width = WidthIn(item, cell.width);
  // The height is asked for at the final width, after clamping, because wrapped text depends on
  // it.
  const float height = AlignY == Align::kStretch ? cell.height : std::min(cell.height, item.PreferredHeight(width));
  const Vec2 size = item.GetSizing().Clamp({width, height});
  item.Place(cell.Min() + (cell.Size() - size) * Vec2(ShareBefore(AlignX), ShareBefore(AlignY)), size);
}

void Layout::Join(Layout* layout) {
  // The rectangle must know its layout before it is invalidated. Disabling passes null, so that it
  // does not keep pointing at a layout that no longer arranges it.
  GetRect().layout_ = layout;
  GetRect().InvalidateLayout();
}

// The raw pointers are meant for a single measuring or placing call and must not be stored.
Layout::Items Layout::FindItems() const {
  Items items;
  for (const SceneObject* child : Object().Children()) {
    if (!child->IsActive()) continue;
    const Ref<RectTransform> rect = child->Find<RectTransform>();
    if (rect && !rect->GetSizing().isFloating) items.push_back(rect.Get());
  }
  return items;
}

// Rows

float RowLayout::MeasureWidth(const Items& items) {
  // Those that grow get their shares of one width, which must do for the neediest.
  const float fixed = Sum(items, [](RectTransform* item) { return Grow(item) > 0 ? 0 : item->PreferredWidth(); });
  // Items that prefer 60 and 80 with grow 1 and 2 need 60 and 40 for each unit of grow. The larger
  // wins, so the row asks for 60 * 3 = 180 and they get 60 and 120.
  const float share =
      Largest(items, [](RectTransform* item) { return Grow(item) > 0 ? item->PreferredWidth() / Grow(item) : 0; });
  return fixed + share * Sum(items, Grow) + Gaps(items.size());
}

float RowLayout::MeasureHeight(const Items& items, float width) {
  const std::vector<float> widths = ShareOut(items, width);
  float height = 0;
  for (std::size_t i = 0; i < items.size(); ++i) height = std::max(height, items[i]->PreferredHeight(widths[i]));
  return height;
}

void RowLayout::PlaceItems(const Items& items, const Rect& room) {
  const std::vector<float> widths = ShareOut(items, room.width);
  auto [x, gap] = SpreadOut(widths, room.width, Spacing, AlignX);
  for (std::size_t i = 0; i < items.size(); ++i) {
    RectTransform& item = *items[i];
    const float wanted = AlignY == Align::kStretch ? room.height : item.PreferredHeight(widths[i]);
    // The room limits the height first and the sizing after it, so a minimum height holds even in
    // a row that is too low.
    const float height = item.GetSizing().Clamp({0, std::min(wanted, room.height)}).y;
    item.Place(room.Min() + Vec2(x, (room.height - height) * ShareBefore(AlignY)), {widths[i], height});
    x += widths[i] + gap;
  }
}

std::vector<float> RowLayout::ShareOut(const Items& items, float width) const {
  const auto least = [](const RectTransform* item) { return item->GetSizing().min.x; };
  std::vector<float> widths;
  // Growing items start from their minimum and so have nothing to give up later; the others start
  // from what they prefer.
  for (RectTransform* item : items) widths.push_back(Grow(item) > 0 ? least(item) : item->PreferredWidth());

  const float taken = Sum(widths, std::identity{});
  const float spare = width - Gaps(items.size()) - taken;
  // How far the items together can shrink before all are at their minimum.
  const float slack = taken - Sum(items, least);
  const float growth = Sum(items, Grow);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With 80 spare, items that start at 10 with grow 1 and 3 become 30 and 70.
    if (spare > 0 && growth > 0) widths[i] += spare * Grow(items[i]) / growth;
    // Each gives way in proportion to what it has above its minimum. Widths of 60 and 80 with
    // minimums of 40 and 20 in a room of 100 lack 40 of a slack of 80, so both end at 50.
    if (spare < 0 && slack > 0) widths[i] += spare * (widths[i] - least(items[i])) / slack;
    // When even the slack is not enough, this brings items back to their minimum and the row
    // overflows. What a maximum cuts off is not shared out again; PlaceItems leaves it to the
    // alignment.
    widths[i] = items[i]->GetSizing().Clamp({widths[i], 0}).x;
  }
  return widths;
}

// Columns

float ColumnLayout::MeasureWidth(const Items& items) { return Largest(items, &RectTransform::PreferredWidth); }

float ColumnLayout::MeasureHeight(const Items& items, float width) {
  return Sum(items, [&](RectTransform* item) { return item->PreferredHeight(WidthIn(*item, width)); }) +
         Gaps(items.size());
}

void ColumnLayout::PlaceItems(const Items& items, const Rect& room) {
  const float spare = room.height - MeasureHeight(items, room.width);
  const float growth = Sum(items, Grow);
  std::vector<float> heights;
  for (RectTransform* item : items) {
    // The spare room may be negative: items of 40 and 80 with equal grow in a room of 100 lose 10
    // each. If none grows, all keep their heights and the column may overflow.
    const float extra = growth > 0 ? spare * Grow(item) / growth : 0;
    heights.push_back(item->GetSizing().Clamp({0, item->PreferredHeight(WidthIn(*item, room.width)) + extra}).y);
  }

  // Works from the clamped heights, so room that growing items could not take goes to the
  // alignment or the gaps.
  auto [y, gap] = SpreadOut(heights, room.height, Spacing, AlignY);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float width = WidthIn(*items[i], room.width);
    items[i]->Place(room.Min() + Vec2((room.width - width) * ShareBefore(AlignX), y), {width, heights[i]});
    y += heights[i] + gap;
  }
}

// Grids

float GridLayout::MeasureWidth(const Items& items) {
  // The columns are equal, so the widest item sets the width of all.
  return Largest(items, &RectTransform::PreferredWidth) * static_cast<float>(ColumnCount()) + Gaps(ColumnCount());
}

float GridLayout::MeasureHeight(const Items& items, float width) {
  const std::vector<float> heights = RowHeights(items, width);
  return Sum(heights, std::identity{}) + Gaps(heights.size());
}

void GridLayout::PlaceItems(const Items& items, const Rect& room) {
  Rect cell{.y = room.y, .width = CellWidth(room.width)};
  auto item = items.begin();
  for (const float height : RowHeights(items, room.width)) {
    cell.x = room.x;
    cell.height = height;
    // The last row may be short, so the items can run out before the columns do.
    for (std::size_t column = 0; column < ColumnCount() && item != items.end(); ++column) {
      PlaceIn(**item++, cell);
      cell.x += cell.width + Spacing;
    }
    cell.y += height + Spacing;
  }
}

float GridLayout::CellWidth(float width) const {
  // Two columns in a width of 110 with spacing 10 get 50 each. When the gaps alone exceed the
  // width, the cells become 0 wide instead of negative.
  return std::max(0.f, width - Gaps(ColumnCount())) / static_cast<float>(ColumnCount());
}

std::vector<float> GridLayout::RowHeights(const Items& items, float width) const {
  // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
  std::vector<float> heights((items.size() + ColumnCount() - 1) / ColumnCount());
  for (std::size_t i = 0; i < items.size(); ++i) {
    float& height = heights[i / ColumnCount()];
    height = std::max(height, items[i]->PreferredHeight(WidthIn(*items[i], CellWidth(width))));
  }
  return heights;
}

// Stacks

float StackLayout::MeasureWidth(const Items& items) { return Largest(items, &RectTransform::PreferredWidth); }

float StackLayout::MeasureHeight(const Items& items, float width) {
  return Largest(items, [&](RectTransform* item) { return item->PreferredHeight(WidthIn(*item, width)); });
}

void StackLayout::PlaceItems(const Items& items, const Rect& room) {
  // The whole room is the cell of each item, so one item does not affect where another lies.
  for (RectTransform* item : items) PlaceIn(*item, room);
}

}  // namespace pomvel::ui

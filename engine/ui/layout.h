#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace pomvel::ui {

/// Where something lies in the room it has: from the left, or from the top.
enum class Align { kStart, kCenter, kEnd, kStretch };

/// The share of the spare room that lies before something so aligned.
constexpr float ShareBefore(Align align) { return align == Align::kStart ? 0 : align == Align::kEnd ? 1 : 0.5f; }

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Sum() const { return {left + right, top + bottom}; }
};

/// Places the active children of its widget that do not float. Widths are settled first and heights follow from them,
/// so text may wrap. Whoever changes a field of a layout that is showing invalidates the widget's layout.
class Layout : public Element {
 public:
  Insets Padding;
  float Spacing = 0;
  /// Along the direction of a row or column, `kStretch` spreads the children out. A child that cannot be stretched
  /// across lies in the middle.
  Align AlignX = Align::kStretch;
  Align AlignY = Align::kStretch;

  float PreferredWidth();
  float PreferredHeight(float width);
  void Arrange();

  void OnEnable() override { Join(this); }
  void OnDisable() override { Join(nullptr); }

 protected:
  using Items = std::vector<RectTransform*>;

  // These are about the room inside the padding, and are never asked about no items.
  virtual float MeasureWidth(const Items& items) = 0;
  virtual float MeasureHeight(const Items& items, float width) = 0;
  virtual void PlaceItems(const Items& items, const Rect& room) = 0;

  /// The width that an item takes in a cell.
  float WidthIn(RectTransform& item, float cellWidth) const;
  /// Aligns an item in a cell, whose y runs down.
  void PlaceIn(RectTransform& item, const Rect& cell) const;
  float Gaps(std::size_t count) const { return Spacing * static_cast<float>(count - 1); }

 private:
  void Join(Layout* layout);
  Items FindItems() const;
};

/// Side by side. Children that grow share what the others leave; when there is too little, all give way as far as their
/// sizing lets them.
class RowLayout final : public Layout {
 public:
  RowLayout() { AlignX = AlignY = Align::kCenter; }

 private:
  float MeasureWidth(const Items& items) override;
  float MeasureHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, const Rect& room) override;
  std::vector<float> ShareOut(const Items& items, float width) const;
};

/// From the top down. Children that grow take the room that is spare, and give up what is lacking.
class ColumnLayout final : public Layout {
 public:
  ColumnLayout() { AlignY = Align::kStart; }

 private:
  float MeasureWidth(const Items& items) override;
  float MeasureHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, const Rect& room) override;
};

/// Columns of equal width, filled row by row. A row is as high as its highest child.
class GridLayout final : public Layout {
 public:
  int Columns = 2;

 private:
  float MeasureWidth(const Items& items) override;
  float MeasureHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, const Rect& room) override;
  std::size_t ColumnCount() const { return static_cast<std::size_t>(std::max(Columns, 1)); }
  float CellWidth(float width) const;
  std::vector<float> RowHeights(const Items& items, float width) const;
};

/// All children over one another.
class StackLayout final : public Layout {
 private:
  float MeasureWidth(const Items& items) override;
  float MeasureHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, const Rect& room) override;
};

}  // namespace pomvel::ui

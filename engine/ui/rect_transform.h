#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/base/shapes.h"
#include "engine/scene/scene_object.h"

namespace pomvel::ui {

class Graphic;
class Group;
class Layout;
class Mask;

enum class Edge { kLeft, kRight, kTop, kBottom };

/// What a widget asks of the layout, in canvas units.
struct Sizing {
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  /// Bounds on the size that the widget's content asks for, and on the size that a layout gives it.
  Vec2 min{0};
  Vec2 max{kNoLimit};
  /// Its share of the room left over in a row or column.
  float grow = 0;
  /// The parent's layout passes it over, so it keeps to its anchors.
  bool isFloating = false;
  /// Outside a layout: whether it takes the size that its content asks for.
  bool fitsWidth = false;
  bool fitsHeight = false;

  Vec2 Clamp(Vec2 size) const { return glm::max(min, glm::min(size, max)); }
};

/// Makes its object a widget: a rectangle around the object's position. The parent's layout places it if there is one;
/// otherwise it hangs from two anchors in the parent's rectangle. Moving the object moves the rectangle.
///
/// Anchors take effect at once. Layouts and fitted sizes follow at the end of the frame.
class RectTransform final : public SceneBehaviour {
 public:
  /// The object's rectangle, which is added if it has none.
  static RectTransform& Of(SceneObject& object);

  /// Fractions of the parent's rectangle, from its bottom left corner.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  /// Where the object's position lies in the rectangle, as a fraction from its bottom left corner.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// How much larger it is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return size_; }
  /// Both leave the anchors as they are.
  void SetWidth(float width);
  void SetHeight(float height);
  /// Anchors it to one edge of the parent, `inset` away from it and `size` across. The other axis is left alone.
  void SetInsetAndSize(Edge edge, float inset, float size);

  /// Around the pivot.
  Rect LocalRect() const { return Rect::FromCorners(-pivot_ * size_, (1.f - pivot_) * size_); }
  /// Bottom left, top left, top right, bottom right. On a canvas, world coordinates are screen pixels.
  std::array<Vec3, 4> WorldCorners() const;
  /// The upright box around the corners.
  Rect ScreenRect() const;
  bool Contains(Vec2 screenPoint) const;

  /// Shifts the picture of this widget and of all below it, in canvas units, but not where they take taps.
  Vec2 Nudge{0};

  const Sizing& GetSizing() const { return sizing_; }
  void SetSizing(const Sizing& sizing);
  /// What its layout or its text asks for, or else its size delta; within the sizing's bounds.
  float PreferredWidth();
  float PreferredHeight(float width);
  /// For the parent's layout: puts it at `offset` right of and below the parent's top left corner.
  void Place(Vec2 offset, Vec2 size);
  /// Says that the preferred size may have changed.
  void InvalidateLayout();
  bool NeedsLayout() const { return needsLayout_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override;

 private:
  friend class Canvas;
  friend class Graphic;
  friend class Group;
  friend class Layout;
  friend class Mask;
  friend class Stage;

  struct HeightForWidth {
    float width;
    float height;
  };

  RectTransform* Parent() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  bool HasBeenMoved() const;
  /// Sets a field, then works out the size and position anew.
  void Change(Vec2& field, Vec2 value);
  void Update();
  void LayOut();
  void FitContent();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0};
  Vec2 sizeDelta_{0};
  Sizing sizing_;
  std::optional<Rect> place_;  // From a layout, with y down.

  Vec2 size_{0};
  Vec2 position_{0};  // What the transform was given last. Any other value there is somebody else's move.
  std::optional<float> preferredWidth_;
  std::optional<HeightForWidth> preferredHeight_;
  bool needsLayout_ = true;
  Ref<RectTransform> shownIn_;

  // The running parts of this widget.
  Graphic* graphic_ = nullptr;
  Layout* layout_ = nullptr;
  Group* group_ = nullptr;
  Mask* mask_ = nullptr;
};

/// A behaviour that is part of a widget.
class Element : public SceneBehaviour {
 public:
  RectTransform& GetRect() const { return rect_ ? *rect_ : *(rect_ = RectTransform::Of(Object())); }

 private:
  mutable Ref<RectTransform> rect_;
};

}  // namespace pomvel::ui

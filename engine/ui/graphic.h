#pragma once

#include "engine/base/color.h"
#include "engine/ui/rect_transform.h"

namespace pomvel {
class Painter;
}

namespace pomvel::ui {

/// What a graphic draws with: the painter, and where its own coordinates lie on the screen.
struct Brush {
  Painter& painter;
  Vec2 origin;
  Vec2 xAxis;
  Vec2 yAxis;
  float alpha;

  Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  /// Screen pixels to a unit, along the axis that is squeezed less.
  float Scale() const { return std::max(glm::length(xAxis), glm::length(yAxis)); }
};

/// The part of a widget that shows. A widget has one at most, drawn below its children and its later siblings.
class Graphic : public Element {
 public:
  Color Tint = colors::kWhite;
  /// Whether pointers hit its rectangle, however transparent it is.
  bool TakesTaps = true;

  virtual void Draw(const Brush& brush) = 0;
  virtual float PreferredWidth() { return GetRect().SizeDelta().x; }
  virtual float PreferredHeight(float /*width*/) { return GetRect().SizeDelta().y; }

  void OnEnable() override { Join(this); }
  void OnDisable() override { Join(nullptr); }

 private:
  void Join(Graphic* graphic) {
    GetRect().graphic_ = graphic;
    GetRect().InvalidateLayout();
  }
};

}  // namespace pomvel::ui

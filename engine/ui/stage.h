#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"

namespace pomvel {
class Painter;
}

namespace pomvel::ui {

class Canvas;

/// An active widget, with what its own group and the groups and masks above it make of it.
struct ShownWidget {
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  Rect clip;
  /// In screen pixels: how far its picture is shifted, and the clip with its masks' own shifts.
  Vec2 nudge{0};
  Rect nudgedClip;
  float alpha = 1;
  bool isInteractable = true;
  bool blocksTaps = true;
  bool letsDragsThrough = false;

  /// What of it lies on the screen, in pixels.
  Rect VisibleRect() const { return rect->ScreenRect().Intersection(clip); }
};

/// All the canvases of the running game: lays them out, draws them, and finds what lies under a pointer.
class Stage final : public Referable {
 public:
  static Stage& Current();
  Stage();

  /// For code that needs this frame's rectangles before the frame is over.
  void LayOut();
  /// Back to front. `visit` must leave the hierarchy alone.
  void Visit(const std::function<void(const ShownWidget&)>& visit) const;
  /// The topmost widget that takes taps at a point.
  std::optional<ShownWidget> Raycast(Vec2 screenPoint) const;
  /// Whether the widget handles clicks, accepts one now, and would get a tap on the middle of what shows of it.
  bool IsTappable(const ShownWidget& widget) const;

 private:
  friend class Canvas;

  static void VisitTree(const SceneObject& object, ShownWidget widget,
                        const std::function<void(const ShownWidget&)>& visit);
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Draw(Painter& painter);

  std::vector<Canvas*> canvases_;
  PointerRouter router_{*this};
};

}  // namespace pomvel::ui

#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer_handlers.h"

namespace pomvel::ui {

/// A window on its first child, which drags and the wheel move, and which glides on after a flick. The content has its
/// preferred size along the axes that scroll, and never less than the window's. The view itself would like to show all
/// of it, so bound its size or let it grow. Give its widget a `Mask`, and a graphic to take the pointer.
class ScrollView final : public Layout, public DragHandler, public WheelHandler {
 public:
  enum class Movement { kUnrestricted, kBounded };

  bool Horizontal = false;
  bool Vertical = true;
  Movement MovementType = Movement::kBounded;

  /// Empty without a child.
  Ref<RectTransform> Content() const;
  /// From (0, 0), which shows the content's bottom left corner, to (1, 1). An axis along which all of the content shows
  /// stays at the left or the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  void OnDisable() override;
  void OnLateFrame() override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&) override { isHeld_ = false; }
  void OnWheel(float steps) override;

 private:
  float MeasureWidth(const Items& items) override;
  float MeasureHeight(const Items& items, float width) override;
  void PlaceItems(const Items& items, const Rect& room) override;
  Vec2 Range() const { return glm::max(contentSize_ - window_.Size(), 0.f); }
  void ScrollBy(Vec2 distance);
  void ScrollTo(Vec2 offset);

  // All with y down.
  Rect window_;
  Vec2 contentSize_{0};
  Vec2 offset_{0};
  Vec2 lastOffset_{0};
  Vec2 velocity_{0};
  bool isHeld_ = false;
};

}  // namespace pomvel::ui

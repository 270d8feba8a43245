/*
 * Slides a content rectangle behind a window by an offset that runs right and down from the
 * content's top left corner. PlaceItems takes the window and the content size from the layout;
 * drags, the wheel and glides go through ScrollBy, which drops the axes that don't scroll. All of
 * them end in ScrollTo, which bounds the offset and places the content. OnLateFrame measures the
 * speed during a drag and spends it in a glide afterwards.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"

namespace pomvel::ui {
namespace {

constexpr float kUnitsPerWheelStep = 60;
/// Per second: how fast a glide dies away, and how fast the speed of a drag is picked up.
constexpr float kFriction = 4;
constexpr float kGrip = 25;
constexpr float kSlowestGlide = 5;

}  // namespace

Ref<RectTransform> ScrollView::Content() const {
  return Object().ChildCount() > 0 ? Object().Child(0).Find<RectTransform>() : nullptr;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 range = Range();
  // The offset counts down from the top and the result up from the bottom: 50 down a range of 200
  // gives 0.75.
  return {range.x > 0 ? offset_.x / range.x : 0, range.y > 0 ? 1 - offset_.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  velocity_ = {};
  ScrollTo(Vec2(position.x, 1 - position.y) * Range());
}

void ScrollView::OnDisable() {
  Layout::OnDisable();
  isHeld_ = false;
  velocity_ = {};
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (isHeld_ && seconds > 0) {
    // Weighting by elapsed time makes the smoothing independent of the frame rate. At 60 frames a
    // second, about 66% of the old speed is kept per frame. The check for zero seconds guards the
    // division.
    velocity_ = glm::mix((offset_ - lastOffset_) / seconds, velocity_, std::exp(-kGrip * seconds));
  } else if (glm::length(velocity_) > kSlowestGlide) {
    const float kept = std::exp(-kFriction * seconds);
    // The exact distance covered while the speed decays, whatever the frame's length. A speed of
    // 400 would carry it towards 100 units in all.
    ScrollBy(velocity_ * (1 - kept) / kFriction);
    velocity_ *= kept;
  }
  lastOffset_ = offset_;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!std::exchange(isHeld_, true)) velocity_ = {};
  // The content follows the pointer, so the offset runs against it. Only x is negated, as the
  // offset already has y down.
  ScrollBy(Vec2(-pointer.delta.x, pointer.delta.y) / Canvas::Scale());
}

void ScrollView::OnWheel(float steps) {
  const float distance = -steps * kUnitsPerWheelStep;
  velocity_ = {};
  // The wheel moves sideways when there is nothing to scroll vertically.
  ScrollBy(Horizontal && (!Vertical || Range().y == 0) ? Vec2(distance, 0) : Vec2(0, distance));
}

float ScrollView::MeasureWidth(const Items& items) { return items.front()->PreferredWidth(); }

float ScrollView::MeasureHeight(const Items& items, float width) {
  // Content that scrolls sideways may be wider than the window, and its height depends on the
  // width it will really get.
  return items.front()->PreferredHeight(Horizontal ? std::max(width, MeasureWidth(items)) : width);
}

void ScrollView::PlaceItems(const Items& items, const Rect& room) {
  window_ = room;
  contentSize_ = glm::max(room.Size(), {Horizontal ? MeasureWidth(items) : 0,  //
                                        Vertical ? MeasureHeight(items, room.width) : 0});
  // Bounds the old offset to the new range and places the content even if the offset stays the
  // same.
  ScrollTo(offset_);
}

void ScrollView::ScrollBy(Vec2 distance) { ScrollTo(offset_ + distance * Vec2(Horizontal, Vertical)); }

void ScrollView::ScrollTo(Vec2 offset) {
  offset_ = MovementType == Movement::kBounded ? glm::clamp(offset, Vec2(0), Range()) : offset;
  if (const Ref<RectTransform> content = Content()) content->Place(window_.Min() - offset_, contentSize_);
}

}  // namespace pomvel::ui

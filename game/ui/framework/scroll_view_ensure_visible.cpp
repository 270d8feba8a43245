/*
 * Scrolls by the gap between the middle of the visible window and that of an item, both measured
 * in the scroll view's own space. `OnCreate` must have run, and a mask must have been set or
 * found, before an item can be centred.
 */
#include "game/ui/framework/scroll_view_ensure_visible.h"

#include "engine/ui/group.h"
#include "engine/ui/stage.h"

namespace pomvel::game {

void ScrollViewEnsureVisible::CenterOnItem(const ui::RectTransform& target) {
  ui::Stage::Current().LayOut();  // The screen may have opened in this very frame.
  const Vec2 distance = CenterOf(*maskTransform) - CenterOf(target);
  // How far the content can travel. With content 1000 wide in a view of 400 that is 600, so an
  // item 150 right of the middle adds 150 / 600 = 0.25 to the position. An axis with no travel is
  // skipped, which also avoids dividing by zero.
  const Vec2 range = mContent->Size() - mScrollTransform->Size();

  Vec2 position = mScrollView->NormalizedPosition();
  if (mScrollView->Horizontal && range.x > 0) position.x -= distance.x / range.x;
  if (mScrollView->Vertical && range.y > 0) position.y -= distance.y / range.y;
  mScrollView->SetNormalizedPosition(position);
}

void ScrollViewEnsureVisible::Reset() {
  if (maskTransform) return;
  if (const auto mask = Object().FindInChildren<ui::Mask>(Search::kIncludingInactive)) maskTransform = mask->GetRect();
}

void ScrollViewEnsureVisible::OnCreate() {
  mScrollView = Object().Find<ui::ScrollView>();
  mScrollTransform = mScrollView->GetRect();
  mContent = mScrollView->Content();
  Reset();
}

// Going through world space makes widgets under different parents comparable.
Vec2 ScrollViewEnsureVisible::CenterOf(const ui::RectTransform& widget) const {
  const Vec3 world = widget.GetTransform().TransformPoint(Vec3(widget.LocalRect().Center(), 0));
  return mScrollTransform->GetTransform().InverseTransformPoint(world);
}

}  // namespace pomvel::game

/*
 * Works out a widget's rectangle from its parent's rectangle and its anchors, or from the place a
 * layout gave it, and writes the result to the transform. The setters for anchors, pivot, position
 * and size delta go through Change, which first takes in a move made from outside and then runs
 * Update. Update passes a new size on to the children, while a mere move reaches them through
 * their transforms. Preferred sizes stay cached until InvalidateLayout clears them here and up the
 * ancestors, and LayOut later works its way down through the flagged widgets.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace pomvel::ui {

RectTransform& RectTransform::Of(SceneObject& object) {
  const Ref<RectTransform> rect = object.Find<RectTransform>();
  return rect ? *rect : object.Add<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin_, min);
  Change(anchorMax_, max);
}

void RectTransform::SetPivot(Vec2 pivot) { Change(pivot_, pivot); }

// The stored value stands while the transform still holds what Update wrote last and no layout has
// placed the widget. Otherwise it is worked back from the transform: with the anchor point at
// (100, 50) and the object at (130, 40), it is (30, -10).
Vec2 RectTransform::AnchoredPosition() const {
  return HasBeenMoved() || place_ ? Vec2(GetTransform().LocalPosition()) - AnchorPoint() : anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  Change(sizeDelta_, sizeDelta);
  InvalidateLayout();
}

void RectTransform::SetWidth(float width) {
  // The inverse of the sum in Update. In a parent 400 wide with anchors at 0.25 and 0.75, the
  // anchors span 200, so a width of 300 needs a delta of 100.
  SetSizeDelta({width - ParentRect().width * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
}

void RectTransform::SetHeight(float height) {
  SetSizeDelta({sizeDelta_.x, height - ParentRect().height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::SetInsetAndSize(Edge edge, float inset, float size) {
  const int axis = edge == Edge::kLeft || edge == Edge::kRight ? 0 : 1;
  const bool isFar = edge == Edge::kRight || edge == Edge::kTop;
  const auto with = [axis](Vec2 vector, float value) { return vector[axis] = value, vector; };
  // The flag doubles as the anchor, 1 at the right or top and 0 at the left or bottom. Both
  // anchors meet on this axis, so the span is zero and the delta set next is the size itself.
  SetAnchors(with(anchorMin_, isFar), with(anchorMax_, isFar));
  SetSizeDelta(with(sizeDelta_, size));
  // From the edge to the pivot. An inset of 10 and a size of 40 from the top, with the pivot at
  // 0.5, give -10 - 20 = -30.
  const float position = isFar ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchoredPosition(with(AnchoredPosition(), position));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Vec2 min = LocalRect().Min();
  const Vec2 max = LocalRect().Max();
  const auto world = [this](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
  return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Rect RectTransform::ScreenRect() const {
  const auto [a, b, c, d] = WorldCorners();
  return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

bool RectTransform::Contains(Vec2 screenPoint) const {
  // A turned rectangle does not fill its upright box, so a point in the box is tested again in
  // local space.
  return ScreenRect().Contains(screenPoint) &&
         LocalRect().Contains(GetTransform().InverseTransformPoint(Vec3(screenPoint, 0)));
}

void RectTransform::SetSizing(const Sizing& sizing) {
  sizing_ = sizing;
  // The parent's layout will pass it over from now on, and a place left behind would keep
  // overriding the anchors.
  if (sizing.isFloating) place_.reset();
  Update();
  InvalidateLayout();
}

float RectTransform::PreferredWidth() {
  if (!preferredWidth_) {
    const float width = layout_ ? layout_->PreferredWidth() : graphic_ ? graphic_->PreferredWidth() : sizeDelta_.x;
    preferredWidth_ = sizing_.Clamp({width, 0}).x;
  }
  return *preferredWidth_;
}

float RectTransform::PreferredHeight(float width) {
  // Bounds that meet settle the height, so the content need not be measured.
  if (sizing_.min.y >= sizing_.max.y) return sizing_.min.y;
  // One width is remembered at a time; asking for another measures again.
  if (!preferredHeight_ || preferredHeight_->width != width) {
    const float height = layout_    ? layout_->PreferredHeight(width)
                         : graphic_ ? graphic_->PreferredHeight(width)
                                    : sizeDelta_.y;
    preferredHeight_ = {width, sizing_.Clamp({0, height}).y};
  }
  return preferredHeight_->height;
}

void RectTransform::Place(Vec2 offset, Vec2 size) {
  place_ = {offset.x, offset.y, size.x, size.y};
  Update();
}

void RectTransform::InvalidateLayout() {
  for (SceneObject* object = &Object(); object; object = object->Parent().Get()) {
    if (const Ref<RectTransform> rect = object->Find<RectTransform>()) {
      rect->preferredWidth_.reset();
      rect->preferredHeight_.reset();
      rect->needsLayout_ = true;
    }
    // The inactive object itself has been flagged by now. Its ancestors lay out without it, and
    // OnEnable invalidates them when it shows again.
    if (!object->IsActive()) break;
  }
}

void RectTransform::OnEnable() {
  // Kept because Parent() already gives the new parent by the time a change of hierarchy is
  // reported, while the old one has to close the gap.
  shownIn_ = Parent();
  Update();
  InvalidateLayout();
}

void RectTransform::OnDisable() {
  if (shownIn_ && shownIn_->Object().IsActiveInHierarchy()) shownIn_->InvalidateLayout();
}

void RectTransform::OnHierarchyChanged() {
  // The order matters: the old parent is invalidated while shownIn_ still names it, the place from
  // its layout is dropped, and then the new parent is taken up.
  OnDisable();
  place_.reset();
  OnEnable();
}

RectTransform* RectTransform::Parent() const {
  const Ref<SceneObject> parent = Object().Parent();
  return parent ? parent->Find<RectTransform>().Get() : nullptr;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = Parent();
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot picks the point between the anchors. With anchors at 0 and 1, a pivot of 0.5 and a
  // parent from -100 to 100, it is 0.
  return parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

bool RectTransform::HasBeenMoved() const { return Vec2(GetTransform().LocalPosition()) != position_; }

void RectTransform::Change(Vec2& field, Vec2 value) {
  // An outside move has to be read against the old anchors and pivot. Once the field has changed,
  // the anchor point differs and the same transform would mean another offset.
  if (HasBeenMoved()) Update();
  if (std::exchange(field, value) == value) return;
  // Update never yields a negative size, so it will see a change and go on to the children.
  if (&field == &pivot_) size_ = Vec2(-1);  // The children hang from a rectangle that has shifted.
  Update();
}

void RectTransform::Update() {
  const Rect parent = ParentRect();
  // A negative delta insets the widget: anchors at 0 and 1 in a parent 400 wide with a delta of
  // -20 give 380. Too large an inset stops at zero.
  const Vec2 size = glm::max(Vec2(0), place_ ? place_->Size() : parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_);
  if (place_) {
    // Turns y from down to up. With the parent's top at 100, a place at y 10 and 30 high has its
    // bottom at 100 - 40 = 60; the pivot's share of the size is added to that.
    position_ = Vec2(parent.x + place_->x, parent.Max().y - place_->Max().y) + size * pivot_;
  } else {
    // Must come before position_ is set, since the comparison with the old position_ is what
    // reveals an outside move.
    anchoredPosition_ = AnchoredPosition();
    position_ = AnchorPoint() + anchoredPosition_;
  }
  GetTransform().SetLocalPosition({position_, GetTransform().LocalPosition().z});

  if (std::exchange(size_, size) == size) return;
  // LayOut turns back at a widget without the flag, so the ancestors need it too for the pass to
  // get down here. The climb ends at one that already has it.
  for (RectTransform* rect = this; rect && !rect->needsLayout_; rect = rect->Parent()) rect->needsLayout_ = true;
  for (const SceneObject* child : Object().Children()) {
    if (const Ref<RectTransform> rect = child->Find<RectTransform>()) rect->Update();
  }
}

void RectTransform::LayOut() {
  if (!needsLayout_) return;
  // Fitting comes first because it can change the size that the layout then shares out. The
  // children follow once they have been placed.
  if (!place_) FitContent();
  if (layout_) layout_->Arrange();
  const auto layOutChildren = [](const auto& self, const SceneObject& object) -> void {
    for (const SceneObject* child : object.Children()) {
      if (!child->IsActive()) continue;
      const Ref<RectTransform> rect = child->Find<RectTransform>();
      // An object without a rectangle is passed through, so widgets below it are still reached.
      rect ? rect->LayOut() : self(self, *child);
    }
  };
  layOutChildren(layOutChildren, Object());
  // Cleared last: while it is set, the climb in Update stops here when a child's size changes
  // during the pass.
  needsLayout_ = false;
}

void RectTransform::FitContent() {
  const Vec2 span = ParentRect().Size() * (anchorMax_ - anchorMin_);
  const glm::bvec2 isFree = glm::lessThan(sizing_.min, sizing_.max);
  // Change is used because SetSizeDelta would also invalidate the preferred sizes just measured.
  // With a span of 200 and a preferred width of 120, the delta becomes -80.
  if (sizing_.fitsWidth && isFree.x) Change(sizeDelta_, {PreferredWidth() - span.x, sizeDelta_.y});
  // Comes after the width, because size_.x must already be the fitted width that the height is
  // measured for.
  if (sizing_.fitsHeight && isFree.y) Change(sizeDelta_, {sizeDelta_.x, PreferredHeight(size_.x) - span.y});
}

}  // namespace pomvel::ui

/*
 * Leaves a hole over the tutorial's target by resizing four panels in each frame, or blocks
 * everything with the full cover. `SetTarget` and `SetNotTarget` switch between the two through
 * `overlayAll`. When a screen covers the target, the whole group turns invisible and lets taps
 * through.
 */
#include "game/ui/screens/ui_tutorial_overlay.h"

#include "engine/render/screen.h"
#include "engine/ui/group.h"
#include "engine/ui/stage.h"
#include "kit/core/qn_scene_object_extension.h"

namespace pomvel::game {

void UITutorialOverlay::SetTarget(Ref<SceneObject> target) {
  ShowOutgray(false);
  overlayAll->TakesTaps = false;
  _targetRectTransform = target->Find<ui::RectTransform>();
}

void UITutorialOverlay::SetNotTarget() {
  ShowOutgray(true);
  overlayAll->TakesTaps = true;
}

void UITutorialOverlay::ShowOutgray(bool showOutgray) { overlayAll->Tint.a = showOutgray ? 0.5f : 0; }

bool UITutorialOverlay::IsTargetCovered() const {
  if (!screens || !_targetRectTransform || overlayAll->TakesTaps) return false;
  const auto isOnAScreen = [&](SceneObject& object) {
    return QNSceneObjectExtension::IsChildOfParent(object, *screens);
  };
  const auto hit = ui::Stage::Current().Raycast(_targetRectTransform->ScreenRect().Center());
  // What lies topmost at the target's middle must belong to a screen. A target that is itself on a
  // screen never counts as covered.
  return hit && isOnAScreen(hit->rect->Object()) && !isOnAScreen(_targetRectTransform->Object());
}

void UITutorialOverlay::OnFrame() {
  ui::Group& whole = *Object().Find<ui::Group>();
  whole.BlocksTaps = !IsTargetCovered();
  whole.Alpha = whole.BlocksTaps ? 1 : 0;
  if (!_targetRectTransform) return;
  const Rect target = _targetRectTransform->ScreenRect();
  const Vec2 screen = Screen::Size();
  // Converts screen pixels to the overlay's own units. On a screen 1000 wide with an overlay of
  // 500, a target from 400 to 600 gives side panels of 200 each and a hole of 100.
  const Vec2 before = GetRect().Size() * target.Min() / screen;
  const Vec2 after = GetRect().Size() * (1.f - target.Max() / screen);
  overlayLeft->SetWidth(before.x);
  overlayRight->SetWidth(after.x);
  overlayTop->SetHeight(after.y);
  overlayBottom->SetHeight(before.y);
}

}  // namespace pomvel::game

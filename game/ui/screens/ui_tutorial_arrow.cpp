/*
 * Moves and turns the tutorial's arrow towards a target a little in each frame. `SetArrowTarget`
 * stores the target and the orientation, and `OnFrame` reads the target's rectangle afresh, so the
 * arrow also follows a target that moves.
 */
#include "game/ui/screens/ui_tutorial_arrow.h"

namespace pomvel::game {
namespace {

struct Aim {
  Vec2 point;  // A fraction of the target's rectangle: the middle of the edge that the arrow comes up against.
  float degrees;
};

/// By orientation: left, top, right, bottom.
constexpr Aim kAims[] = {{{1, 0.5f}, 0}, {{0.5f, 0}, 270}, {{0, 0.5f}, 180}, {{0.5f, 1}, 90}};

}  // namespace

void UITutorialArrow::OnStart() {
  _arrowRect = ui::RectTransform::Of(Object());
  animator->SetFlag(kArrowPositioned, true);
  Hide();
}

void UITutorialArrow::SetArrowTarget(Ref<SceneObject> target, ArrowOrientation arrowOrientation) {
  if (!_arrowRect) return;
  _target = target;
  _targetRectTransform = target->Find<ui::RectTransform>();
  _arrowPosition = GetTransform().Position();
  _arrowOrientation = arrowOrientation;
}

void UITutorialArrow::OnFrame() {
  if (!_targetRectTransform) return;
  const Aim& aim = kAims[static_cast<int>(_arrowOrientation)];
  const Rect target = _targetRectTransform->ScreenRect();
  // For the left orientation the point is (1, 0.5): a target at (100, 200) of size 80 by 40 puts
  // the tip at (180, 220), on its right edge.
  const Vec3 goal(target.Min() + target.Size() * aim.point, _target->GetTransform().Position().z);
  const float step = _speed * Time::Delta();

  // Restates the present angle as the nearest equivalent to the goal. From 350 to 0 the remainder
  // is 10, so the turn runs from -10 to 0 and not back through 350 degrees.
  const float shorterTurn = std::remainder(aim.degrees - degrees_, 360.f);
  degrees_ = MoveTowards(aim.degrees - shorterTurn, aim.degrees, step);
  _arrowPosition = MoveTowards(_arrowPosition, goal, step);
  GetTransform().SetRotation(EulerRotation({0, 0, degrees_}));
  GetTransform().SetPosition(_arrowPosition);
}

}  // namespace pomvel::game

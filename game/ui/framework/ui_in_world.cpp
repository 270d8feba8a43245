/*
 * Takes widgets from the recycler, parents them to this layer and points them at their target.
 */
#include "game/ui/framework/ui_in_world.h"

#include "game/ui/framework/ui_follow_object.h"
#include "kit/core/qn_object_recycler.h"

namespace pomvel::game {
namespace {

// Searches inactive objects too, since the follower may be switched off.
void Follow(SceneObject& widget, Ref<SceneObject> target) {
  widget.FindInChildren<UIFollowObject>(Search::kIncludingInactive)->FollowObj = target;
}

}  // namespace

SceneObject& UIInWorld::Spawn(Ref<SceneObject> followThisObject, const Template& source) {
  SceneObject& widget = QNObjectRecycler::Instance()->GetObject(source, true);
  widget.SetParent(Object());
  Follow(widget, followThisObject);
  return widget;
}

void UIInWorld::Despawn(SceneObject& widget) {
  // Cleared before the deposit, so that the stored widget does not keep following its old target.
  Follow(widget, nullptr);
  QNObjectRecycler::DepositObject(widget, false);
}

}  // namespace pomvel::game

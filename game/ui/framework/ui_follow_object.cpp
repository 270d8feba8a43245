/*
 * Projects a followed object onto the screen late in each frame and puts the widget there, after
 * deciding whether it shows at all. While it is hidden its position is left alone, and it is set
 * again in the same frame in which the widget returns.
 */
#include "game/ui/framework/ui_follow_object.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/model/map/area.h"
#include "game/model/map/upgrade_and_lockable.h"
#include "game/ui/framework/ui_event_in_world_visible.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {

void UIFollowObject::OnClick() {
  const Ref<SceneObject> followed = FollowObj;  // A tap may despawn this widget.
  if (!followed) return;
  // Looks upwards from the followed object, so a marker leads to its building or area.
  if (const Ref<UpgradeAndLockable> building = followed->FindInParents<UpgradeAndLockable>()) building->OnTap();
  if (const Ref<Area> area = followed->FindInParents<Area>()) area->OnTap();
}

void UIFollowObject::OnPhysicsStep() {
  if (!uiRoot) uiRoot = Object().FindInChildren<UIRoot>();
}

void UIFollowObject::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!FollowObj || !camera) return;

  const Vec3 point = camera->WorldToScreenPoint(FollowObj->GetTransform().Position() + OffsetWorld);
  // The camera's size must be strictly below the limit: at the default of 10, a size of 10 already
  // hides the widget.
  isVisible = camera->OrthographicSize() < ShowBelowCamOrthoSize && Screen::Area().Contains(point + OffsetScreen);
  HideObj->Child(0).SetActive(isVisible);
  if (!isVisible) return;

  if (!HideObj->IsActive()) {
    FollowObj->DeliverUp<UIEventInWorldVisible>([](auto& handler) { handler.OnUIEventInWorldVisible(); });
  }
  // The first root stays. If `uiRoot` is still unknown, the source remains without one and this is
  // tried again next frame.
  if (source && !source->InWorldUIRoot) {
    Log::Info("Setting: " + source->Object().Name());
    source->InWorldUIRoot = uiRoot;
  }
  GetTransform().SetPosition({point.x, point.y, 0});
  GetTransform().SetLocalScale(Vec3(1));
}

}  // namespace pomvel::game

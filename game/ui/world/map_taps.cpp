/*
 * Filters taps on their way to buildings and areas, and moves the selection marker. The click
 * areas pass theirs to TapThroughCollider, which drops a tap when the building is missing or its
 * badge is not visible, a popup is open or a widget lies under the pointer.
 */
#include "game/ui/world/map_taps.h"

#include "engine/render/camera.h"
#include "game/app/global.h"
#include "game/model/map/train_visual.h"
#include "game/model/map/transport.h"

namespace pomvel::game {
namespace {

void TapThroughCollider(Ref<UpgradeAndLockable> building) {
  const Global& global = *Global::Instance();
  if (!building || !building->IsInWorldUIVisible() || global.IsAnyPopupOpen() || global.IsPointerOverUIObject()) return;
  building->OnTap();
}

}  // namespace

Vec2 WorldPointOf(const Finger& finger) { return Camera::Main()->ScreenToWorldPoint({finger.ScreenPosition, 0}); }

bool IsMeantForMap(const Finger& finger) {
  const Global& global = *Global::Instance();
  return !global.IsInputUsed() && !global.IsPointerOverUIObject() && !finger.IsOverUI();
}

// The marker is moved before it is activated, so it does not appear at its old place.
void Select(const SceneObject& object) {
  SceneObject& selection = *Global::Instance()->Selection;
  selection.GetTransform().SetPosition(object.GetTransform().Position());
  selection.SetActive(true);
}

void NodeClickarea::OnMouseDown() { TapThroughCollider(Object().FindInParents<UpgradeAndLockable>()); }

// A missing train and a train without a line both end quietly.
void TransportClickarea::OnMouseDown() {
  if (const Ref<TrainVisual> train = Object().FindInParents<TrainVisual>()) TapThroughCollider(train->parentTransport);
}

}  // namespace pomvel::game

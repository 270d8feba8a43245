/*
 * Once a second, gathers the areas that can be unlocked and the objects that can be upgraded, and
 * sorts them by price. Whether that list is empty decides if the button shows. A tap reads only
 * the front entry, so the camera goes to where that marker stood at the last scan. `Init` has to
 * come first, since it finds the group that showing and hiding write to.
 */
#include "game/ui/screens/ui_button_era_upgrade.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/group.h"
#include "game/model/map/area.h"
#include "game/model/time/simulation_object.h"

namespace pomvel::game {
namespace {

constexpr double kRefreshSeconds = 1;

}  // namespace

void UIButtonEraUpgrade::Init() {
  group_ = Object().Find<ui::Group>();
  StartRoutine(UpdateRoutine());
}

void UIButtonEraUpgrade::UpdateJumpToPosition() {
  _jumpToEntries.clear();
  for (Area& area : Area::Instances()) {
    if (area.IsInSight() && area.CanUnlock(false)) AddTarget(area.Marker, area.GetUnlockCost());
  }
  for (SimulationObject& object : SimulationObject::Instances()) {
    if (object.CanEraUpgrade()) AddTarget(object.GetMarker(), object.GetEraUpgradeCosts());
  }
  // Stable, so that among equal prices the areas stay ahead of the objects and the target doesn't
  // jump about between scans.
  std::ranges::stable_sort(_jumpToEntries, {}, &JumpToPositionEntry::unlockCost);
  SetVisible(!_jumpToEntries.empty());
}

void UIButtonEraUpgrade::JumpToSetPosition() {
  if (_jumpToEntries.empty()) return;
  Transform& camera = Camera::Main()->GetTransform();
  // Keeps the camera's own z, as an entry holds only x and y.
  camera.SetPosition({_jumpToEntries.front().position, camera.Position().z});
}

void UIButtonEraUpgrade::SetVisible(bool visible) {
  if (visible == _visible) return;
  _visible = visible;
  visible ? Show() : Hide();
}

Routine UIButtonEraUpgrade::UpdateRoutine() {
  while (true) {
    co_await Seconds{kRefreshSeconds};
    Log::Guard([this] { UpdateJumpToPosition(); });  // One bad record must not stop the button for good.
  }
}

void UIButtonEraUpgrade::AddTarget(Ref<SceneObject> marker, const Amounts& costs) {
  if (marker) _jumpToEntries.push_back({marker->GetTransform().Position(), costs.empty() ? 0 : costs.begin()->second});
}

void UIButtonEraUpgrade::SetGroup(bool isShown) {
  group_->Interactable = group_->BlocksTaps = isShown;
  group_->Alpha = isShown ? 1 : 0;
}

}  // namespace pomvel::game

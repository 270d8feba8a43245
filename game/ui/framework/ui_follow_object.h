#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"

namespace pomvel::game {

class UIRoot;
class UpgradeAndLockable;

/// Keeps its widget over an object of the map, hides it when that is out of view or the camera is too far away, and
/// hands taps on it to the building or area that it follows.
class UIFollowObject final : public SceneBehaviour, public ui::ClickHandler {
 public:
  /// Without it the widget does nothing.
  Ref<SceneObject> FollowObj;
  float ShowBelowCamOrthoSize = 10;
  /// Its first child holds all that shows, and is what gets switched on and off.
  Ref<SceneObject> HideObj;
  Vec3 OffsetWorld{0};
  /// Shifts the point that must be on the screen, but not the widget.
  Vec3 OffsetScreen{0};
  /// The building whose badge this is, if any.
  Ref<UpgradeAndLockable> source;
  /// Known from the first physics step on.
  Ref<UIRoot> uiRoot;
  bool isVisible = false;

  void OnClick();

  void OnPhysicsStep() override;
  void OnLateFrame() override;
  void OnPointerClick(const ui::Pointer&) override { OnClick(); }
};

}  // namespace pomvel::game

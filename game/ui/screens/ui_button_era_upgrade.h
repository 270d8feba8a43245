#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/model/config/amounts.h"

namespace pomvel::ui {
class Group;
}

namespace pomvel::game {

/// Shows while the player can afford an area or an era upgrade, and takes the camera to the cheapest. It hides through
/// its group, so that its object stays active and keeps looking.
class UIButtonEraUpgrade final : public SceneBehaviour {
 public:
  struct JumpToPositionEntry {
    Vec2 position{0};
    /// The first amount of the price.
    double unlockCost = 0;
  };

  void Init();
  void UpdateJumpToPosition();
  void JumpToSetPosition();

  bool Visible() const { return _visible; }
  void SetVisible(bool visible);
  void Show() { SetGroup(true); }
  void Hide() { SetGroup(false); }

 private:
  Routine UpdateRoutine();
  /// What has no marker is left out; what has no price counts as free.
  void AddTarget(Ref<SceneObject> marker, const Amounts& costs);
  void SetGroup(bool isShown);

  Ref<ui::Group> group_;
  bool _visible = false;
  /// Cheapest first.
  std::vector<JumpToPositionEntry> _jumpToEntries;
};

}  // namespace pomvel::game

#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "kit/core/qn_listed_behaviour.h"

namespace pomvel::game {

/// The manners of a popup that is about something on the map, next to its `UIPopup`: it takes the place of any other
/// such popup, and moves the map up when it would cover what has been selected.
class MapPopup final : public QNListedBehaviour<MapPopup> {
 public:
  /// The part that hides the map.
  Ref<ui::RectTransform> Card;

  /// As its close button would, unless it has been shown in this very frame.
  void Dismiss();

  void OnEnable() override;
  void OnFrame() override;

 private:
  /// How far the camera must go down, in world units.
  float Shortfall() const;

  std::int64_t lastShowing_ = -1;
  float glideSecondsLeft_ = 0;
};

/// Behind all other colliders: a tap on bare ground puts the map's popup away.
class GroundClickarea final : public SceneBehaviour, public MouseDownHandler {
 public:
  void OnMouseDown() override;
};

}  // namespace pomvel::game

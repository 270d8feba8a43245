#pragma once

#include <string_view>

#include "engine/ui/animator.h"
#include "game/model/config/tutorial_config.h"

namespace pomvel::game {

/// Slides to what the tutorial wants tapped and points at it. Its object's position is the tip, and unturned it points
/// left. It hides itself when it starts, and cannot be aimed before that.
class UITutorialArrow final : public SceneBehaviour {
 public:
  /// The way the arrow points.
  using ArrowOrientation = TutorialSubStepConfig::ArrowOrientation;

  static constexpr std::string_view kArrowPositioned = "ArrowPositioned";

  Ref<ui::Animator> animator;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  /// For a target that is no widget the arrow stays where it is.
  void SetArrowTarget(Ref<SceneObject> target, ArrowOrientation arrowOrientation);
  Ref<SceneObject> Target() const { return _target; }

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> _target;
  /// In degrees a second for turning, and in pixels a second for moving.
  float _speed = 2500;
  Ref<ui::RectTransform> _arrowRect;
  Ref<ui::RectTransform> _targetRectTransform;
  Vec3 _arrowPosition{0};
  ArrowOrientation _arrowOrientation{};
  float degrees_ = 0;
};

}  // namespace pomvel::game

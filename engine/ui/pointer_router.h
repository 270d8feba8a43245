#pragma once

#include <cstdint>
#include <map>

#include "engine/input/pointer_layer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_handlers.h"

namespace pomvel::ui {

class Stage;

/// Turns the presses on a stage into calls on its widgets' handlers.
class PointerRouter final : public PointerLayer {
 public:
  explicit PointerRouter(const Stage& stage) : stage_(stage) {}

  /// The object whose handlers a click at that point would go to.
  Ref<SceneObject> ClickTargetAt(Vec2 screenPoint) const;

  bool Covers(Vec2 screenPoint) override;
  Claim OnPointerDown(const Finger& finger) override;
  void OnPointerMove(const Finger& finger) override;
  void OnPointerUp(const Finger& finger) override;
  bool OnWheel(Vec2 screenPoint, float steps) override;

 private:
  /// Who gets the events of one press. That is settled when it goes down.
  struct Press {
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
    Vec2 draggedTo{0};
    bool hasLeft = false;
    bool isDragging = false;
  };

  Ref<SceneObject> InteractableAt(Vec2 screenPoint) const;

  const Stage& stage_;
  std::map<std::int64_t, Press> presses_;
};

}  // namespace pomvel::ui

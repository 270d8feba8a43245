#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace pomvel::ui {

/// A value from 0 at its widget's left edge to 1 at the right, which goes to where it is pressed or dragged.
class Slider final : public Element, public PressHandler, public DragHandler {
 public:
  bool Interactable = true;
  /// Children, both optional: one is anchored from the left edge to the value, the other at the value.
  Ref<RectTransform> Fill;
  Ref<RectTransform> Knob;
  /// After every change, whoever made it.
  Signal<float> Changed;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnCreate() override { SetValue(value_); }
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  void OnPointerUp(const Pointer&) override {}
  void OnPointerExit(const Pointer&) override {}
  void OnDrag(const Pointer& pointer) override;

 private:
  float value_ = 0;
};

}  // namespace pomvel::ui

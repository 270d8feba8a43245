#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace pomvel::ui {

/// A switch that each click flips.
class Toggle final : public Element, public ClickHandler {
 public:
  bool Interactable = true;
  /// Active exactly while the toggle is on.
  Ref<SceneObject> Mark;
  /// After every change, whoever made it.
  Signal<bool> Changed;

  bool IsOn() const { return isOn_; }
  void SetOn(bool isOn) {
    if (Mark) Mark->SetActive(isOn);
    if (std::exchange(isOn_, isOn) != isOn) Changed.Emit(isOn);
  }

  void OnCreate() override { SetOn(isOn_); }
  void OnPointerClick(const Pointer&) override {
    if (Interactable) SetOn(!isOn_);
  }
  bool AcceptsClicks() const override { return Interactable; }

 private:
  bool isOn_ = false;
};

}  // namespace pomvel::ui

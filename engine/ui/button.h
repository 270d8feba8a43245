#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace pomvel::ui {

/// Reports clicks on its widget and on the widget's children. How it looks meanwhile is up to others.
class Button final : public Element, public ClickHandler {
 public:
  bool Interactable = true;
  Signal<> Clicked;

  void OnPointerClick(const Pointer&) override {
    if (Interactable) Clicked.Emit();
  }
  bool AcceptsClicks() const override { return Interactable; }
};

}  // namespace pomvel::ui

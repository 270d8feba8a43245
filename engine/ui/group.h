#pragma once

#include "engine/ui/rect_transform.h"

namespace pomvel::ui {

/// Settings that hold for a widget and all below it.
class Group final : public Element {
 public:
  float Alpha = 1;
  /// Without it the widgets still keep taps from what lies below, but do not answer them.
  bool Interactable = true;
  /// Without it pointers pass through.
  bool BlocksTaps = true;
  /// For widgets that lie on the map: a tap is theirs, but a drag or the wheel goes through to the map.
  bool LetsDragsThrough = false;

  void OnEnable() override { GetRect().group_ = this; }
  void OnDisable() override { GetRect().group_ = nullptr; }
};

/// Cuts off whatever of its widget's children lies outside its rectangle, for the eye and for pointers.
class Mask final : public Element {
 public:
  void OnEnable() override { GetRect().mask_ = this; }
  void OnDisable() override { GetRect().mask_ = nullptr; }
};

}  // namespace pomvel::ui

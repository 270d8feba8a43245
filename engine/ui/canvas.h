#pragma once

#include "engine/ui/rect_transform.h"

namespace pomvel::ui {

/// The root of a tree of widgets. It covers the screen and scales its units so that `kLeastSize` just fits: it is
/// never smaller than that, and larger along one axis when the screen has another shape.
class Canvas final : public Element {
 public:
  static constexpr Vec2 kLeastSize{540, 960};

  /// A canvas of a higher order lies over one of a lower. Read when the canvas is enabled.
  int SortOrder = 0;

  /// Screen pixels to a canvas unit.
  static float Scale();
  /// Brings every rectangle below up to date. That happens by itself at the end of each frame.
  void LayOut();

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override { FitScreen(); }

 private:
  void FitScreen();
};

}  // namespace pomvel::ui

#pragma once

#include "engine/ui/image.h"

namespace pomvel::game {

/// Keeps taps from everything but the tutorial's target, with four panels that grow in from the screen's edges; or from
/// everything, with one that covers it all. It hides itself when it starts.
class UITutorialOverlay final : public ui::Element {
 public:
  Ref<ui::RectTransform> overlayLeft;
  Ref<ui::RectTransform> overlayRight;
  Ref<ui::RectTransform> overlayTop;
  Ref<ui::RectTransform> overlayBottom;
  Ref<ui::Image> overlayAll;
  /// The layer of the screens that lie over the map and the HUD.
  Ref<SceneObject> screens;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  /// For a target that is no widget the panels stay as they are.
  void SetTarget(Ref<SceneObject> target);
  void SetNotTarget();
  void ShowOutgray(bool showOutgray);
  /// Whether a screen has opened over the target. The overlay then stands aside, or that could never be closed.
  bool IsTargetCovered() const;

  void OnStart() override { Hide(); }
  void OnFrame() override;

 private:
  Ref<ui::RectTransform> _targetRectTransform;
};

}  // namespace pomvel::game

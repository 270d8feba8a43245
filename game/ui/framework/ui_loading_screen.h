#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Covers the game while a catch-up runs.
class UILoadingScreen final : public SceneBehaviour {
 public:
  /// The bar's filling, which is scaled along x.
  Ref<SceneObject> BarInner;

  bool Visible() const { return Object().IsActiveInHierarchy(); }
  void SetVisible(bool visible) { Object().SetActive(visible); }

  float Progress() const { return BarInner ? BarInner->GetTransform().LocalScale().x : 0; }
  /// Clamped to 0..1.
  void SetProgress(float progress) {
    if (!BarInner) return;
    Vec3 scale = BarInner->GetTransform().LocalScale();
    scale.x = Clamp01(progress);
    BarInner->GetTransform().SetLocalScale(scale);
  }
};

}  // namespace pomvel::game

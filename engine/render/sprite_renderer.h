#pragma once

#include <cstdint>
#include <span>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace pomvel {

/// Shows a sprite in the world, with its pivot at its object. Sprites are drawn by rising `SortingOrder`, then from the
/// larger z to the smaller, then in the order in which they were enabled.
class SpriteRenderer final : public SceneBehaviour {
 public:
  Color Tint = colors::kWhite;
  bool FlipX = false;
  bool FlipY = false;
  int SortingOrder = 0;

  Ref<Sprite> GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class SpritePass;

  /// In no order.
  static std::span<SpriteRenderer* const> Running();

  Ref<Sprite> sprite_;
  std::size_t placeAmongRunning_ = 0;
  std::uint64_t enabledAs_ = 0;
  Vec2 lastDrawnAt_{0};
  bool wasDrawn_ = false;
};

}  // namespace pomvel

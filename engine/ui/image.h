#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace pomvel::ui {

/// Shows a sprite over its rectangle, nine-sliced when the sprite has a border.
class Image final : public Graphic {
 public:
  enum class Fill { kFromLeft, kFromBottom };

  Ref<Sprite> GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }
  /// What is drawn: the stand-in while there is one, or else the sprite.
  Ref<Sprite> ShownSprite() const { return StandIn ? StandIn : sprite_; }

  /// A look for a passing state, which leaves the sprite itself to whoever sets it.
  Ref<Sprite> StandIn;
  /// Without a sprite an image shows nothing, unless it is solid: then it is filled with its tint.
  bool IsSolid = false;
  /// Makes a sprite without a border as large as fits, in the middle, instead of stretching it.
  bool KeepsAspect = false;
  /// How much of it shows, from 0 to 1.
  float FillAmount = 1;
  Fill FillDirection = Fill::kFromLeft;

  void Draw(const Brush& brush) override;

 private:
  Ref<Sprite> sprite_;
};

}  // namespace pomvel::ui

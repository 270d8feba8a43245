#pragma once

#include "engine/render/sprite_renderer.h"

namespace pomvel::game {

/// The picture of a map object, wherever in the object's tree it is drawn.
class SpriteAsset final : public SceneBehaviour {
 public:
  /// Unless set, the one on the same object.
  Ref<SpriteRenderer> spriteRenderer;

  void Init() {
    if (!spriteRenderer) spriteRenderer = Object().Find<SpriteRenderer>();
  }

  Ref<pomvel::Sprite> Sprite() {
    Init();
    return spriteRenderer->GetSprite();
  }

  void SetSprite(Ref<pomvel::Sprite> sprite) {
    Init();
    spriteRenderer->SetSprite(sprite);
  }
};

}  // namespace pomvel::game

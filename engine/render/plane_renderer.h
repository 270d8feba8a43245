#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace pomvel {

/// Shows its material's main texture, as last uploaded, on the unit square around its object in the x-y plane. An
/// offset beyond the texture wraps round; a piece that reaches over the texture's edge is cut off there.
class PlaneRenderer final : public Renderer {
 public:
  void OnLateFrame() override;
  void OnDisable() override { sprite_.reset(); }

 private:
  std::optional<Sprite> sprite_;
  /// On a child, whose scale makes the sprite a unit square.
  Ref<SpriteRenderer> face_;
};

}  // namespace pomvel

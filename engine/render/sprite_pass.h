#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/painter.h"

namespace pomvel {

class Camera;
class SpriteRenderer;

/// Draws the sprites that an orthographic camera sees, back to front.
class SpritePass {
 public:
  void Draw(const Camera& camera, Painter& painter);

 private:
  struct Item {
    int order;
    float nearness;
    std::uint64_t enabledAs;
    Quad quad;
  };

  void Collect(SpriteRenderer& renderer);

  glm::mat3 worldToScreen_{1};
  Vec2 worldOrigin_{0};
  Vec2 screenSize_{0};
  std::vector<Item> items_;
};

}  // namespace pomvel

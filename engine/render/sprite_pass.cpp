#include "engine/render/sprite_pass.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace pomvel {
namespace {

/// Rounding to whole pixels would show on anything smaller, such as the pieces of a rail.
constexpr float kSmallestSnappedArea = 40 * 40;

/// False for a quad that is not made of numbers.
bool IsOnScreen(const Quad& quad, Vec2 screenSize) {
  const Vec2 middle = quad.origin + (quad.across + quad.up) / 2.f;
  const Vec2 reach = (glm::abs(quad.across) + glm::abs(quad.up) + screenSize) / 2.f;
  return glm::all(glm::lessThan(glm::abs(middle - screenSize / 2.f), reach));
}

}  // namespace

void SpritePass::Draw(const Camera& camera, Painter& painter) {
  screenSize_ = Screen::Size();
  worldToScreen_ = glm::mat3_cast(glm::inverse(camera.GetTransform().Rotation())) * camera.PixelsPerUnit();
  // The world moves by whole pixels as the camera pans, so each sprite keeps its rounding and none shivers.
  worldOrigin_ = glm::round(Vec2(camera.WorldToScreenPoint(Vec3(0))));

  items_.clear();
  for (SpriteRenderer* renderer : SpriteRenderer::Running()) Collect(*renderer);
  std::ranges::sort(items_, {}, [](const Item& item) { return std::tie(item.order, item.nearness, item.enabledAs); });
  for (const Item& item : items_) painter.Draw(item.quad);
}

void SpritePass::Collect(SpriteRenderer& renderer) {
  const Sprite* sprite = renderer.sprite_.Get();
  if (!sprite || !sprite->GetTexture() || !(renderer.Tint.a > 0)) return;

  const Mat4& placement = renderer.GetTransform().LocalToWorld();
  const Vec3 pivot = worldToScreen_ * Vec3(placement[3]);
  const Vec2 right = worldToScreen_ * Vec3(placement[0]) * (renderer.FlipX ? -1.f : 1.f);
  const Vec2 up = worldToScreen_ * Vec3(placement[1]) * (renderer.FlipY ? -1.f : 1.f);
  const Rect local = sprite->LocalRect();
  Quad quad{worldOrigin_ + Vec2(pivot) + right * local.x + up * local.y,
            right * local.width,
            up * local.height,
            sprite->GetTexture(),
            sprite->Region(),
            renderer.Tint};

  const bool hasMoved = renderer.wasDrawn_ && renderer.lastDrawnAt_ != Vec2(placement[3]);
  renderer.lastDrawnAt_ = placement[3];
  renderer.wasDrawn_ = true;
  if (!IsOnScreen(quad, screenSize_)) return;

  quad.isSnapped = !hasMoved && quad.across.x * quad.up.y >= kSmallestSnappedArea;
  items_.push_back({renderer.SortingOrder, -pivot.z, renderer.enabledAs_, quad});
}

}  // namespace pomvel

/*
 * Rebuilds the sprite from the material at every late frame, so a changed texture, offset or
 * tiling shows without being announced. A child renderer, created when first needed, displays it.
 */
#include "engine/render/plane_renderer.h"

namespace pomvel {
namespace {

TexelRect ShownPiece(const Material& material) {
  const Vec2 size(material.mainTexture->Width(), material.mainTexture->Height());
  const auto texel = [&](Vec2 fraction) {
    return glm::ivec2(glm::round(Vec2(Clamp01(fraction.x), Clamp01(fraction.y)) * size));
  };
  const Vec2 offset = glm::fract(material.TextureOffset(Material::kMainTexture));
  const glm::ivec2 low = texel(offset);
  // Clamping cuts the piece at the edge: on 100 texels, offset 0.75 and tiling 0.5 give 75 to 100,
  // not 125.
  const glm::ivec2 high = texel(offset + material.mainTextureTiling);
  return {low.x, material.mainTexture->Height() - high.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void PlaneRenderer::OnLateFrame() {
  // Cleared first, so the early returns leave no old sprite behind.
  sprite_.reset();
  const Material* material = SharedMaterial().get();
  if (!material || !material->mainTexture) return;
  const TexelRect piece = ShownPiece(*material);
  if (piece.IsEmpty()) return;

  sprite_.emplace("plane", SpriteLayout{.region = piece}, material->mainTexture->Uploaded());
  if (!face_) face_ = SceneObject::Create("face", Object()).Add<SpriteRenderer>();
  face_->SetSprite(*sprite_);
  face_->Tint = material->tint;
  face_->GetTransform().SetLocalScale({1.f / sprite_->Size(), 1});
}

}  // namespace pomvel

/*
 * Draws quads as pairs of triangles through an SDL renderer, with premultiplied colours
 * throughout. `Begin` tells both caches of the new frame, lifts the clip and clears the target.
 * Each `Draw` then snaps its quad, finds a texture for the region at a reduced size and sends four
 * vertices. The reduced bitmaps and the textures made from them have separate caches.
 */
#include "engine/render/gpu_painter.h"

#include <SDL.h>

#include "engine/render/pixel_grid.h"
#include "engine/render/screen.h"

namespace pomvel {
namespace {

SDL_BlendMode PremultipliedBlending() {
  // The source is added whole because its colours already carry their alpha; only the target is
  // scaled, by one minus that alpha.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::shared_ptr<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
  if (!texture) return nullptr;
  // The stride counts pixels, while SDL wants the length of a row in bytes.
  SDL_UpdateTexture(texture, nullptr, bitmap.Row(0), bitmap.Stride() * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureBlendMode(texture, PremultipliedBlending());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, SDL_DestroyTexture};
}

Quad Snapped(Quad quad) {
  if (const std::optional<TexelRect> place = SnappedPlace(quad, Screen::Height())) {
    // `place` counts rows down from the top, while a quad has y up: on a screen 960 high, y 100
    // and height 50 give an origin at 810.
    quad.origin = {place->x, Screen::Height() - place->y - place->height};
    quad.across = {place->width, 0};
    quad.up = {0, place->height};
  }
  return quad;
}

}  // namespace

GpuPainter::GpuPainter(SDL_Renderer& renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(&renderer_, PremultipliedBlending());
}

bool GpuPainter::CanUse(SDL_Renderer& renderer) {
  return SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlending()) == 0;
}

void GpuPainter::Begin(Color background) {
  reductions_.NextFrame();
  uploads_.NextFrame();
  SetClip(Screen::Area());
  const Color32 color = Color32::From(background);
  SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, 255);
  SDL_RenderClear(&renderer_);
}

void GpuPainter::SetClip(const Rect& clip) {
  const TexelRect pixels = SnapToPixels(clip, Screen::Height()).Intersection({0, 0, Screen::Width(), Screen::Height()});
  isAllClipped_ = pixels.IsEmpty();  // To SDL an empty clip means none.
  const SDL_Rect rect{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderSetClipRect(&renderer_, &rect);
}

void GpuPainter::Draw(const Quad& asked) {
  if (isAllClipped_ || !IsDrawable(asked)) return;
  const Quad quad = Snapped(asked);
  SDL_Texture* texture = quad.texture ? Uploaded(quad) : nullptr;
  if (quad.texture && !texture) return;

  const Pixel tint = ToPixel(Color32::From(quad.tint));
  const auto byte = [tint](int shift) { return static_cast<Uint8>(tint >> shift); };
  const auto corner = [&](float right, float up) {
    const Vec2 point = quad.origin + quad.across * right + quad.up * up;
    // SDL's y and the texture's rows both run downwards, so the position and the second texture
    // coordinate are flipped.
    return SDL_Vertex{{point.x, Screen::Size().y - point.y}, {byte(16), byte(8), byte(0), byte(24)}, {right, 1 - up}};
  };
  const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer_, texture, corners, std::size(corners), kTriangles, std::size(kTriangles));
}

SDL_Texture* GpuPainter::Uploaded(const Quad& quad) {
  // The key holds reduced lengths rather than the size on screen, so a quad that grows or shrinks
  // a little keeps its texture: 100 texels stay 100 from 50 pixels up, and become 50 at 49.
  const CopyKey key{quad.texture->Revision(), quad.region,
                    ScaledCopies::ReducedLength(quad.region.width, LengthInPixels(quad.across)),
                    ScaledCopies::ReducedLength(quad.region.height, LengthInPixels(quad.up))};
  const auto upload = [&] {
    return Upload(renderer_, reductions_.Sized(*quad.texture, quad.region, key.width, key.height));
  };
  return uploads_.Get(key, upload).get();
}

}  // namespace pomvel

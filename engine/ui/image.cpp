/*
 * Draws an image widget as textured or plain parallelograms. A solid image without a sprite
 * becomes one untextured piece, a sprite with a border becomes nine, and any other sprite becomes
 * one piece cut from its region. All of them end in DrawPiece, which turns a rectangle in the
 * widget's own units into a screen corner and two edge vectors, so position and rotation come from
 * the brush. A partial fill shortens the rectangle of a solid or sliced image, but crops a sprite
 * without a border.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace pomvel::ui {
namespace {

void DrawPiece(const Brush& brush, const Rect& place, const Texture* texture, const TexelRect& region, Color tint) {
  // A nearly empty fill can round to no texels while its rectangle still has some size, so the
  // region is tested as well.
  if (place.IsEmpty() || (texture && region.IsEmpty())) return;
  brush.painter.Draw(
      {brush.ToScreen(place.Min()), brush.xAxis * place.width, brush.yAxis * place.height, texture, region, tint});
}

Rect Inscribed(const Rect& bounds, Vec2 shape) {
  // The smaller ratio makes the shape touch two opposite sides: a shape of 2 by 1 in 100 by 100
  // gets min(50, 100) and becomes 100 by 50. Neither side of the shape may be zero.
  const Vec2 size = shape * std::min(bounds.width / shape.x, bounds.height / shape.y);
  return Rect::FromCorners(bounds.Center() - size / 2.f, bounds.Center() + size / 2.f);
}

/// The corners keep their shape when the widget is squeezed along one axis, as a progress bar is, and shrink only when
/// there is no room for them.
void DrawSliced(const Brush& brush, const Rect& place, const Sprite& sprite, Color tint) {
  const auto& [left, bottom, right, top] = sprite.Border();
  // An axis squeezed to half gives 0.5, which doubles the border's length in local units below and
  // so cancels out on screen.
  const Vec2 squeeze = Vec2(glm::length(brush.xAxis), glm::length(brush.yAxis)) / brush.Scale();
  // At least 1, so that a sprite without a border along one axis does not divide by zero.
  const Vec2 borders = glm::max(Vec2(left + right, bottom + top), 1.f);
  // The second bound applies when room is short: borders of 20 and 20 texels in a width of 30 get
  // 0.75 units each, meet, and leave the middle column empty.
  const Vec2 unitsPerTexel = glm::min(1.f / (squeeze * sprite.PixelsPerUnit()), place.Size() / borders);
  const Vec2 innerMin = place.Min() + Vec2(left, bottom) * unitsPerTexel;
  const Vec2 innerMax = place.Max() - Vec2(right, top) * unitsPerTexel;

  const TexelRect& whole = sprite.Region();
  const float xs[] = {place.x, innerMin.x, innerMax.x, place.Max().x};
  // Listed from the top down to match `vs`, because texel rows count from the top while the
  // widget's y runs up.
  const float ys[] = {place.Max().y, innerMax.y, innerMin.y, place.y};
  const int us[] = {0, left, whole.width - right, whole.width};
  const int vs[] = {0, top, whole.height - bottom, whole.height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const TexelRect region{whole.x + us[column], whole.y + vs[row], us[column + 1] - us[column],
                             vs[row + 1] - vs[row]};
      DrawPiece(brush, Rect::FromCorners({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}), sprite.GetTexture(),
                region, tint);
    }
  }
}

/// The share `filled` of the sprite, from its bottom left corner, to the nearest texel.
void DrawWhole(const Brush& brush, const Rect& place, const Sprite& sprite, Vec2 filled, Color tint) {
  const TexelRect& whole = sprite.Region();
  const Vec2 size(whole.width, whole.height);
  // The place is cut by the rounded count too, so texels keep their size: 0.26 of 10 texels shows
  // 3 of them over 0.3 of the width.
  const glm::ivec2 shown = glm::round(size * filled);
  DrawPiece(brush, Rect::FromCorners(place.Min(), place.Min() + place.Size() * Vec2(shown) / size), sprite.GetTexture(),
            {whole.x, whole.y + whole.height - shown.y, shown.x, shown.y}, tint);
}

}  // namespace

void Image::Draw(const Brush& brush) {
  const Color tint = Tint.WithAlpha(Tint.a * brush.alpha);
  const Rect place = GetRect().LocalRect();
  Vec2 filled{1};
  filled[FillDirection == Fill::kFromLeft ? 0 : 1] = Clamp01(FillAmount);
  const Rect filledPlace = Rect::FromCorners(place.Min(), place.Min() + place.Size() * filled);

  const Ref<Sprite> sprite = ShownSprite();
  if (!sprite) {
    if (IsSolid) DrawPiece(brush, filledPlace, nullptr, {}, tint);
  } else if (sprite->GetTexture() && sprite->Border() != SpriteBorder{}) {
    DrawSliced(brush, filledPlace, *sprite, tint);
  } else if (sprite->GetTexture()) {
    // The fill is applied after the sprite is fitted, so it is a share of the sprite as shown and
    // not of the widget.
    DrawWhole(brush, KeepsAspect ? Inscribed(place, sprite->Size()) : place, *sprite, filled, tint);
  }
}

}  // namespace pomvel::ui

#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/base/shapes.h"
#include "engine/render/texture.h"

namespace pomvel {

/// The margins of a sprite that keep their size when it is nine-sliced, in texels.
struct SpriteBorder {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

struct SpriteLayout {
  TexelRect region;
  /// A fraction of the region, from its bottom left corner.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 1;
  SpriteBorder border;
};

/// A named piece of a texture. Keep it by `Ref`, which reads as empty once the sprite is unloaded.
class Sprite final : public Referable {
 public:
  /// A sprite without a texture has a size but draws nothing.
  explicit Sprite(std::string name, SpriteLayout layout = {}, std::shared_ptr<const Texture> texture = nullptr)
      : name_(std::move(name)), layout_(layout), texture_(std::move(texture)) {}

  const std::string& Name() const { return name_; }
  const Texture* GetTexture() const { return texture_.get(); }
  const TexelRect& Region() const { return layout_.region; }
  Vec2 Pivot() const { return layout_.pivot; }
  float PixelsPerUnit() const { return layout_.pixelsPerUnit; }
  const SpriteBorder& Border() const { return layout_.border; }

  /// In world units, or in canvas units for a widget's sprite.
  Vec2 Size() const { return Vec2(Region().width, Region().height) / PixelsPerUnit(); }
  /// What it covers around its pivot.
  Rect LocalRect() const { return Rect::FromCorners(-Pivot() * Size(), (1.f - Pivot()) * Size()); }

 private:
  std::string name_;
  SpriteLayout layout_;
  std::shared_ptr<const Texture> texture_;
};

}  // namespace pomvel

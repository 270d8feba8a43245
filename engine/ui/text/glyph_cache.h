#pragma once

#include <deque>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace pomvel::ui {

class Font;

/// A white picture of a character, to be drawn texel for pixel.
struct Glyph {
  /// None when there is nothing to draw.
  const Texture* texture = nullptr;
  TexelRect region;
  /// From the pen's pixel on the baseline to the bottom left corner.
  Vec2 offset{0};
};

/// The glyphs that have been drawn, packed in rows on a few textures. When those are full it starts afresh.
class GlyphCache {
 public:
  static GlyphCache& Current();

  /// Size and outline are in pixels. `phase` says how far into its pixel the pen is, from 0 to 1, so that letters keep
  /// their true distances. The result is good until the next call.
  const Glyph& Find(Font& font, char32_t character, float size, float outline, float phase);

 private:
  /// Lengths are in samples, of which a pixel has several each way.
  struct Key {
    Font* font;
    char32_t character;
    int size;
    int outline;
    int shift;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  Glyph Make(const Key& key);
  TexelRect Reserve(int width, int height);

  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
  std::deque<Texture> pages_;
  TexelRect row_;  // What is taken of the row being filled, on the last page.
};

}  // namespace pomvel::ui

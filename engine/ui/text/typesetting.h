#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace pomvel::ui {

class Font;

// In ems. Text is measured apart from any screen, so its lines break alike at every scale.
inline constexpr float kLineHeight = 1.25f;
inline constexpr float kAscent = 0.975f;
inline constexpr float kSpriteHeight = 1.3f;
inline constexpr float kSpriteDescent = 0.3f;

using SpriteResolver = std::function<Ref<Sprite>(std::string_view name)>;

/// A character or an inline sprite.
struct Symbol {
  char32_t character = 0;
  Ref<Sprite> sprite;
  float advance = 0;

  bool IsSprite() const { return character == 0; }
  bool IsBlank() const { return character == ' ' || character == '\n'; }
};

/// Whatever is not a well-formed tag is text, and a byte that is not UTF-8 reads as a question mark. The tag of a
/// sprite that the resolver does not know is left out.
std::vector<Symbol> ReadSymbols(std::string_view text, Font& font, const SpriteResolver& resolver);

struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  /// Of its baseline, right of and below the block's top left corner.
  Vec2 start{0};
};

struct TextBlock {
  float size = 0;
  std::vector<TextLine> lines;
  Vec2 extent{0};
};

/// Breaks at line feeds, and at blanks where a line would be wider than `width`; but a sprite stays with the word
/// before it, and a word is never split. There is always a line.
TextBlock BreakLines(const std::vector<Symbol>& symbols, float size, float width);

}  // namespace pomvel::ui

/*
 * Breaks a label's text into lines and draws it symbol by symbol in screen pixels. The symbols are
 * read on first need and kept until the text or style changes; the aligned block of lines is kept
 * too, and is also redone when the rectangle changes size. Draw lends both to a Pen, which walks
 * the lines and sends letters from the glyph cache and inline sprites to the painter. The
 * preferred sizes are measured at the full style size, so shrinking to fit does not feed back into
 * them.
 */
#include "engine/ui/label.h"

#include "engine/base/per_game.h"
#include "engine/render/painter.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_cache.h"

namespace pomvel::ui {
namespace {

/// Rounding must not wrap or shrink a text that was given exactly the room it asked for.
constexpr float kTolerance = 0.01f;
// Also the size at which shrinking stops at the latest, which keeps the size above zero.
constexpr float kShrinkStep = 0.5f;

PerGame<SpriteResolver> spriteResolver;

bool Fits(const TextBlock& block, Vec2 room) { return glm::all(glm::lessThanEqual(block.extent, room + kTolerance)); }

/// Draws a block of text in screen pixels, along the brush's axes.
class Pen {
 public:
  // Dividing the axes by the scale leaves directions that take lengths in screen pixels, as the
  // pen's positions are already scaled. The block and symbols are held by reference, so a pen must
  // not outlive them.
  Pen(const Brush& brush, const TextBlock& block, const std::vector<Symbol>& symbols, Vec2 topLeft)
      : painter_(brush.painter),
        block_(block),
        symbols_(symbols),
        scale_(brush.Scale()),
        origin_(glm::round(brush.ToScreen(topLeft))),
        right_(brush.xAxis / scale_),
        up_(brush.yAxis / scale_) {}

  void DrawLetters(Font& font, float outline, Color color) const {
    GlyphCache& cache = GlyphCache::Current();
    ForEachSymbol([&](const Symbol& symbol, Vec2 pen) {
      if (symbol.IsSprite() || symbol.IsBlank()) return;
      // The letter is placed on a whole pixel column and the rest goes to the cache: a pen at 12.3
      // draws at column 12 with a glyph asked for at 0.3. This keeps the spacing even without
      // drawing between pixels.
      const float column = std::floor(pen.x);
      const Glyph& glyph = cache.Find(font, symbol.character, block_.size * scale_, outline * scale_, pen.x - column);
      const Vec2 size(glyph.region.width, glyph.region.height);
      if (glyph.texture) Draw(Vec2(column, pen.y) + glyph.offset, size, glyph.texture, glyph.region, color);
    });
  }

  void DrawSprites(float alpha) const {
    ForEachSymbol([&](const Symbol& symbol, Vec2 pen) {
      if (!symbol.sprite || !symbol.sprite->GetTexture()) return;
      const float em = block_.size * scale_;
      const Vec2 size = glm::round(Vec2(symbol.advance, kSpriteHeight) * em);
      // The sprite hangs below the baseline by its descent. White leaves its own colours alone, so
      // only the label's alpha reaches it.
      Draw(glm::round(pen - Vec2(0, kSpriteDescent * em)), size, symbol.sprite->GetTexture(), symbol.sprite->Region(),
           colors::kWhite.WithAlpha(alpha));
    });
  }

 private:
  void ForEachSymbol(const auto& visit) const {
    for (const TextLine& line : block_.lines) {
      // Lines are measured down from the top and the pen's y runs up, hence the minus. Only y is
      // rounded here; the fraction of x is still needed for the letters.
      Vec2 pen(line.start.x * scale_, -std::round(line.start.y * scale_));
      for (std::size_t i = line.begin; i < line.end; ++i) {
        visit(symbols_[i], pen);
        // Every symbol advances the pen, also those that the visitor skips.
        pen.x += symbols_[i].advance * block_.size * scale_;
      }
    }
  }

  void Draw(Vec2 corner, Vec2 size, const Texture* texture, const TexelRect& region, Color color) const {
    painter_.Draw(
        {origin_ + right_ * corner.x + up_ * corner.y, right_ * size.x, up_ * size.y, texture, region, color});
  }

  Painter& painter_;
  const TextBlock& block_;
  const std::vector<Symbol>& symbols_;
  float scale_;
  Vec2 origin_;
  Vec2 right_;
  Vec2 up_;
};

}  // namespace

void Label::SetSpriteResolver(SpriteResolver resolver) { *spriteResolver = std::move(resolver); }

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Label::SetStyle(TextStyle style) {
  style_ = std::move(style);
  Invalidate();
}

bool Label::Overflows() { return !text_.empty() && !Fits(Block(), GetRect().Size()); }

void Label::Draw(const Brush& brush) {
  if (text_.empty()) return;
  const Rect place = GetRect().LocalRect();
  const Pen pen(brush, Block(), Symbols(), {place.x, place.Max().y});
  Font& font = Font::Named(style_.font);
  const float alpha = Tint.a * brush.alpha;
  // The outlines of the whole text go first, so that no letter is covered by its neighbour's
  // outline.
  if (style_.outline > 0) pen.DrawLetters(font, style_.outline, OutlineColor.WithAlpha(OutlineColor.a * alpha));
  pen.DrawLetters(font, 0, Tint.WithAlpha(alpha));
  pen.DrawSprites(alpha);
}

// Without a limit on the width, only the text's own line breaks could end a line.
float Label::PreferredWidth() { return SetAt(style_.size, Sizing::kNoLimit).extent.x; }

float Label::PreferredHeight(float width) { return SetAt(style_.size, width).extent.y; }

// The block's lines are index ranges into the symbols, so the two must be dropped together.
void Label::Invalidate() {
  symbols_.reset();
  block_.reset();
  GetRect().InvalidateLayout();
}

const std::vector<Symbol>& Label::Symbols() {
  if (!symbols_) symbols_ = ReadSymbols(text_, Font::Named(style_.font), *spriteResolver);
  return *symbols_;
}

TextBlock Label::SetAt(float size, float width) {
  return BreakLines(Symbols(), size, style_.wraps ? width + kTolerance : Sizing::kNoLimit);
}

TextBlock Label::SetWithin(Vec2 room) {
  TextBlock block = SetAt(style_.size, room.x);
  // From size 18 with a smallest size of 17.2 this tries 18, 17.5 and 17.2. When the smallest size
  // is not below the style's, the first block is returned even if it does not fit.
  while (!Fits(block, room) && block.size > std::max(style_.smallestSize, kShrinkStep)) {
    block = SetAt(std::max(block.size - kShrinkStep, style_.smallestSize), room.x);
  }
  return block;
}

const TextBlock& Label::Block() {
  const Vec2 room = GetRect().Size();
  if (block_ && blockRoom_ == room) return *block_;
  block_ = SetWithin(room);
  blockRoom_ = room;
  for (TextLine& line : block_->lines) {
    // A line of 60 centred in a room of 100 moves right by 20. The y shift uses the height of the
    // whole block, so it is the same for each line. Text larger than the room gives a negative
    // shift and sticks out at the start.
    line.start +=
        (room - Vec2(line.width, block_->extent.y)) * Vec2(ShareBefore(style_.alignX), ShareBefore(style_.alignY));
  }
  return *block_;
}

}  // namespace pomvel::ui

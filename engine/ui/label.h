#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/typesetting.h"

namespace pomvel::ui {

struct TextStyle {
  /// A file in the content's "Fonts", without its extension.
  std::string font;
  /// Of an em, in canvas units.
  float size = 18;
  /// When this is smaller, text that does not fit shrinks, but no further.
  float smallestSize = Sizing::kNoLimit;
  bool wraps = true;
  Align alignX = Align::kCenter;
  Align alignY = Align::kCenter;
  /// In canvas units, outside the letters.
  float outline = 0;
};

/// Shows UTF-8 text with inline `<sprite name=egg>` tags; the name may be quoted. The text is set once for each change
/// and drawn at the screen's own resolution. It lets taps through unless told otherwise.
class Label final : public Graphic {
 public:
  Label() { TakesTaps = false; }

  /// Says where the running game's labels get their inline sprites.
  static void SetSpriteResolver(SpriteResolver resolver);

  Color OutlineColor = colors::kBlack;

  const std::string& Text() const { return text_; }
  /// Costs nothing when it is the text that the label has.
  void SetText(std::string_view text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(TextStyle style);

  /// Whether the text sticks out of the rectangle even at its smallest.
  bool Overflows();

  void Draw(const Brush& brush) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  void Invalidate();
  const std::vector<Symbol>& Symbols();
  TextBlock SetAt(float size, float width);
  /// At the largest size that fits.
  TextBlock SetWithin(Vec2 room);
  const TextBlock& Block();

  std::string text_;
  TextStyle style_;
  std::optional<std::vector<Symbol>> symbols_;
  std::optional<TextBlock> block_;
  Vec2 blockRoom_{0};
};

}  // namespace pomvel::ui

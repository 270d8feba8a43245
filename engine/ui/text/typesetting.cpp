/*
 * Turns text into symbols, and symbols into lines. ReadSymbols eats the text from the front,
 * trying a sprite tag first and a character next, and gives each symbol its advance in ems.
 * BreakLines scales those advances by the size and notes each line as a range of indices, so the
 * lines mean something only beside the same symbols.
 */
#include "engine/ui/text/typesetting.h"

#include <bit>
#include <optional>

#include "engine/ui/text/font.h"

namespace pomvel::ui {
namespace {

/// Takes a sprite tag off the front of `text` and gives its name.
std::optional<std::string_view> TakeSpriteTag(std::string_view& text) {
  constexpr std::string_view kOpening = "<sprite name=";
  if (!text.starts_with(kOpening)) return std::nullopt;
  const std::size_t end = text.find('>');
  if (end == text.npos) return std::nullopt;

  // Quotes are optional: name=coin and name="coin" both give coin. `text` stays untouched until
  // the name has passed, so a refused tag is read as plain characters.
  std::string_view name = text.substr(kOpening.size(), end - kOpening.size());
  if (name.size() >= 2 && name.starts_with('"') && name.ends_with('"')) name = name.substr(1, name.size() - 2);
  if (name.empty() || name.find_first_of("\"<\n") != name.npos) return std::nullopt;
  text.remove_prefix(end + 1);
  return name;
}

/// Takes a character off the front of `text`, or one byte when that is not the start of one.
char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones give the length; a single one marks a continuation byte, which cannot start a
  // character. 0xC3 has two, so 0xC3 0xA9 becomes 3 << 6 | 0x29, or 0xE9.
  const std::size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return '?';

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(0, length - 1)) {
    // Only the lead byte is gone by now, so what follows it is read afresh.
    if ((byte & 0xC0) != 0x80) return '?';
    character = character << 6 | (byte & 0x3F);
  }
  text.remove_prefix(length - 1);
  return character < kSmallestOfLength[length] || character > 0x10FFFF ? '?' : character;
}

}  // namespace

std::vector<Symbol> ReadSymbols(std::string_view text, Font& font, const SpriteResolver& resolver) {
  std::vector<Symbol> symbols;
  symbols.reserve(text.size());
  while (!text.empty()) {
    if (const std::optional<std::string_view> name = TakeSpriteTag(text)) {
      const Ref<Sprite> sprite = resolver ? resolver(*name) : nullptr;
      if (!sprite) continue;
      const float aspect = sprite->Size().y > 0 ? sprite->Size().x / sprite->Size().y : 1;
      symbols.push_back({.sprite = sprite, .advance = kSpriteHeight * aspect});
      continue;
    }
    char32_t character = TakeCharacter(text);
    // A zero byte must not stay 0, which would mark the symbol as a sprite.
    if (character < ' ' && character != '\n') character = ' ';
    symbols.push_back({.character = character, .advance = character == '\n' ? 0 : font.Advance(character)});
  }
  return symbols;
}

TextBlock BreakLines(const std::vector<Symbol>& symbols, float size, float width) {
  TextBlock block{size};
  TextLine line;   // Up to its last symbol that is not a blank.
  TextLine words;  // The line as it was at the last place where it may break.
  const auto finish = [&](TextLine finished, std::size_t next) {
    finished.start.y = block.extent.y + kAscent * size;
    block.extent = {std::max(block.extent.x, finished.width), block.extent.y + kLineHeight * size};
    block.lines.push_back(finished);
    line = words = {next, next};
  };

  float x = 0;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const Symbol& symbol = symbols[i];
    x += symbol.advance * size;
    if (symbol.character == '\n') {
      finish(line, i + 1);
      x = 0;
    } else if (symbol.IsBlank()) {
      continue;
    } else {
      // A gap since `line.end` means that blanks came before this symbol, so the line could end
      // there.
      if (i > line.end && !symbol.IsSprite()) words = line;
      line.end = i + 1;
      line.width = x;
      if (x <= width || words.end == words.begin) continue;

      std::size_t next = words.end;
      while (symbols[next].IsBlank()) ++next;
      // With advances of 0.6, size 10 and width 40, "aa bb cc" reaches 42 at the first c. The line
      // ends after "bb" with width 30, and reading resumes at index 6.
      finish(words, next);
      i = next - 1;
      x = 0;
    }
  }
  finish(line, 0);
  return block;
}

}  // namespace pomvel::ui

/*
 * Makes one random change to a text and describes it. Vandalise gathers the words of the text,
 * draws a place and a word, and rolls for the kind of damage. Each kind goes through Replace,
 * which edits the text and returns the description. Words are offsets into the text, so they hold
 * only until that edit.
 */
#include "tests/torture/vandal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace pomvel::game::torture {
namespace {

constexpr std::string_view kOddNumbers[] = {
    "0",           "-1",   "1e-300", "0.5",   "1000000", "999999999", "2147483647",
    "-2147483648", "1e18", "1e38",   "1e308", "-1e308",  "1e999",     "99999999999999999999"};
constexpr std::string_view kWrongTypes[] = {"null",  "true", "false",    "[]", "{}",
                                            "[[1]]", "\"\"", "\"text\"", "7",  ".nan"};

/// A number, an id or a key.
struct Word {
  std::size_t start = 0;
  std::size_t length = 0;
};

std::vector<Word> WordsOf(std::string_view text, bool wantsNumbers) {
  const auto isInWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-' || c == '+'; };
  std::vector<Word> words;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Jumps to the line's end, or to the last character if no newline follows, which keeps the
    // index in range.
    if (text[at] == '#') at = std::min(text.find('\n', at), text.size() - 1);  // A comment.
    if (!isInWord(text[at])) continue;
    const std::size_t start = at;
    while (at < text.size() && isInWord(text[at])) ++at;
    // A leading digit or minus makes a number: -1e5 is one, while +5 and .5 count as names.
    const bool isNumber = text[start] == '-' || std::isdigit(static_cast<unsigned char>(text[start]));
    if (isNumber == wantsNumbers) words.push_back({start, at - start});
  }
  return words;
}

std::string Replace(std::string& text, Word word, std::string_view by) {
  constexpr std::size_t kContext = 40;
  const std::size_t lead = std::min(word.start, kContext);
  // Worded before the edit, while the old text is still there to quote.
  std::string what =
      fmt::format("{:?} for {:?} after {:?}", by, text.substr(word.start, std::min(word.length, kContext)),
                  text.substr(word.start - lead, lead));
  text.replace(word.start, word.length, by);
  return what;
}

Word WithItsQuotes(std::string_view text, Word word) {
  const bool isQuoted =
      word.start > 0 && text[word.start - 1] == '"' && text.substr(word.start + word.length, 1) == "\"";
  // Taking the quotes along lets null replace "text" as a bare value; inside them it would be just
  // another string.
  return isQuoted ? Word{word.start - 1, word.length + 2} : word;
}

Word LineAround(std::string_view text, std::size_t at) {
  // On the first line rfind gives npos, and adding one wraps it to 0. The newline is not part of
  // the word, so removing the line leaves an empty one.
  const std::size_t start = text.rfind('\n', at) + 1;
  return {start, text.find('\n', start) - start};
}

}  // namespace

std::string Vandalise(std::string& text, Dice& dice) {
  const std::vector<Word> numbers = WordsOf(text, true);
  const std::vector<Word> names = WordsOf(text, false);
  const std::size_t at = dice.Below(text.size());
  const bool takesNumber = !numbers.empty() && (names.empty() || dice.OneIn(2));
  // A text without words gives an empty word at the start, where Replace then inserts.
  const Word word = takesNumber ? dice.Pick(numbers) : names.empty() ? Word{} : dice.Pick(names);

  switch (dice.Roll(0, 11)) {
    // The length reaches past the end; std::string cuts it off there.
    case 0: return Replace(text, {at, text.size()}, "");
    case 1: return Replace(text, {at, dice.Below(30) + 1}, "");
    case 2: return Replace(text, {at, 1}, std::string(1, static_cast<char>(dice.Roll(0, 255))));
    case 3: return Replace(text, LineAround(text, at), "");
    case 4:
    case 5: return Replace(text, WithItsQuotes(text, word), dice.Pick(kWrongTypes));
    default:
      if (takesNumber) return Replace(text, word, dice.Pick(kOddNumbers));
      const Word other = names.empty() ? Word{} : dice.Pick(names);
      // The other name is a copy, so the replacement doesn't point into the text while that is
      // being edited.
      return Replace(text, word, dice.OneIn(3) ? text.substr(other.start, other.length) : "nonesuch");
  }
}

}  // namespace pomvel::game::torture

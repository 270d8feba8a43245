/*
 * Fills placeholders by scanning the format from brace to brace, copying the text between them.
 * Each argument arrives as a `FormatArgument`, which turns itself into text on demand.
 */
#include "engine/base/format.h"

#include "engine/base/errors.h"

namespace pomvel {

std::string FormatArgument::ToString(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::string>) {
          return value;
        } else {
          // The type held picks the overload, so a float is written from 7 digits and a double
          // from 15. A text ignores its pattern.
          return NumberText(value, pattern);
        }
      },
      value_);
}

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
  const auto malformed = [format] { return FormatError("bad format: " + std::string(format)); };
  std::string text;
  std::string_view rest = format;
  for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
    text += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      rest.remove_prefix(2);
      continue;
    }

    const std::size_t close = rest.find('}');
    // A `close` of 0 is a lone "}", and `npos` a "{" that never ends.
    if (close == 0 || close == rest.npos) throw malformed();
    const std::string_view placeholder = rest.substr(1, close - 1);
    const std::size_t colon = placeholder.find(':');
    // What is no number becomes -1 and fails the range check below.
    const int index = ParseNumber<int>(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) throw malformed();
    // "{1:0.##}" gives argument 1 the pattern "0.##".
    text += arguments[index].ToString(colon == placeholder.npos ? std::string_view() : placeholder.substr(colon + 1));
    rest.remove_prefix(close + 1);
  }
  return text += rest;
}

}  // namespace pomvel

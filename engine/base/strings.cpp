/*
 * Replaces, splits and trims text through views; Trim copies nothing, so its result points into
 * the caller's text.
 */
#include "engine/base/strings.h"

namespace pomvel {

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text unchanged. Inserted text is
  // not searched again: "aaa" with "aa" replaced by "a" gives "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  // What follows the last separator, even if empty: "a," gives "a" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace pomvel

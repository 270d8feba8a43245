#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pomvel {

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// `text` with every occurrence of `from` replaced.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included: always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// `text` without white space at either end.
std::string_view Trim(std::string_view text);

struct StringHash : std::hash<std::string_view> {
  using is_transparent = void;
};

/// An unordered map with text keys that can be searched by `std::string_view`.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace pomvel

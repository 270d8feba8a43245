#pragma once

#include <string>
#include <string_view>

namespace pomvel::QNStringExtension {

/// Overlapping occurrences count too.
inline int CountSubstring(std::string_view s, std::string_view sub) {
  int count = 0;
  for (std::size_t at = s.find(sub); at < s.size(); at = s.find(sub, at + 1)) ++count;
  return count;
}

/// Without the last "." and what follows it.
inline std::string StripFileExtension(std::string_view filename) {
  return std::string(filename.substr(0, filename.rfind('.')));
}

}  // namespace pomvel::QNStringExtension

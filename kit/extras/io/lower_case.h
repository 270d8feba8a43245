#pragma once

#include <string>
#include <string_view>

namespace pomvel {

/// Changes A to Z only, whatever the locale.
inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace pomvel

#pragma once

#include <string>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace pomvel {

/// Logs its arguments' texts, joined by single blanks.
class QNLog {
 public:
  /// Silent, and free but for working out its arguments.
  static void Print(const auto& /*first*/, const auto&... /*rest*/) {}
  static void Warn(const auto& first, const auto&... rest) { Log::Warning(Join(first, rest...)); }
  static void Error(const auto& first, const auto&... rest) { Log::Error(Join(first, rest...)); }

 private:
  static std::string Join(const auto& first, const auto&... rest) {
    std::string line = ToText(first);
    ((line += ' ', line += ToText(rest)), ...);
    return line;
  }
};

}  // namespace pomvel

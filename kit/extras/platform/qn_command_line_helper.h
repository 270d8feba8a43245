/*
 * Finds parameters by exact comparison with whole arguments, so `-level=3` does not count as
 * `-level`.
 */
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace pomvel::QNCommandLineHelper {

inline bool HasParameter(std::span<const std::string> args, std::string_view param) {
  return std::ranges::find(args, param) != args.end();
}

/// The argument after the first `param`.
inline std::string GetParameterValue(std::span<const std::string> args, std::string_view param,
                                     std::string_view defaultValue) {
  const auto found = std::ranges::find(args, param);
  // The distance is 0 when `param` is missing and 1 when it comes last; both give the default.
  return args.end() - found > 1 ? found[1] : std::string(defaultValue);
}

}  // namespace pomvel::QNCommandLineHelper

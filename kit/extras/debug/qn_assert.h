#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"

/// Checks that log an error and carry on.
namespace pomvel::QNAssert {

inline void Assert(bool assertion, std::string_view message) {
  if (!assertion) Log::Error("ASSERTION FAILED: " + std::string(message));
}

inline void Assert(bool assertion) {
  if (!assertion) Log::Error("ASSERTION FAILED");
}

}  // namespace pomvel::QNAssert

/*
 * Sorts the text of log lines into one list per level.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace pomvel {

/// Keeps what is logged while it lives.
class LogCapture {
 public:
  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  std::vector<std::string> exceptions;

 private:
  // Declared last, so the lists exist before it and outlive it.
  LogListener listener_{LogLevel::kInfo, [this](const LogLine& line) {
                          // The order must match the numeric values of `LogLevel`.
                          const auto byLevel = {&infos, &warnings, &errors, &exceptions};
                          byLevel.begin()[static_cast<int>(line.level)]->emplace_back(line.text);
                        }};
};

}  // namespace pomvel

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace pomvel {

struct CommandLineOption {
  std::string_view name;
  /// What the help calls its value; empty for a switch.
  std::string_view valueName;
  std::string_view help;
  /// Throws `FormatError`, saying what it expected, on a value that won't do.
  std::function<void(const std::string& value)> apply;
};

/// Applies the arguments in order, as "--name value" or "--name=value". Throws an `ArgumentError` of one line.
void ParseCommandLine(std::span<const std::string> arguments, std::span<const CommandLineOption> options);

/// A line for each option.
std::string DescribeOptions(std::span<const CommandLineOption> options);

}  // namespace pomvel

/*
 * Matches each argument against a table of options and hands its value to that option's apply; the
 * help text comes from the same kind of table. Options take effect one by one, so those before a
 * bad argument have already been applied when the error is thrown.
 */
#include "engine/host/command_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/errors.h"

namespace pomvel {

void ParseCommandLine(std::span<const std::string> arguments, std::span<const CommandLineOption> options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::size_t equals = arguments[i].find('=');
    const std::string name = arguments[i].substr(0, equals);
    const auto option = std::ranges::find(options, name, &CommandLineOption::name);
    if (option == options.end()) throw ArgumentError(fmt::format("unknown option '{}' (try --help)", name));

    const bool isSwitch = option->valueName.empty();
    std::string value;
    if (equals != std::string::npos) {
      if (isSwitch) throw ArgumentError(fmt::format("{} takes no value", name));
      value = arguments[i].substr(equals + 1);
    } else if (!isSwitch && i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
      value = arguments[++i];
    }
    if (!isSwitch && value.empty()) throw ArgumentError(fmt::format("{} needs a value: {}", name, option->valueName));

    try {
      option->apply(value);
    } catch (const FormatError& error) {
      throw ArgumentError(fmt::format("{} '{}': {}", name, value, error.what()));
    }
  }
}

std::string DescribeOptions(std::span<const CommandLineOption> options) {
  std::string text;
  for (const CommandLineOption& option : options) {
    // Pads name and value to 20 columns; a longer pair pushes its help to the right.
    text += fmt::format("  {:<20}{}\n", fmt::format("{} {}", option.name, option.valueName), option.help);
  }
  return text;
}

}  // namespace pomvel

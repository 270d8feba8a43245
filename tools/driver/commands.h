#pragma once

#include <string>
#include <string_view>

namespace pomvel::game {

class Harness;

/// Carries out one line of a script, and answers with one line of JSON: `{"ok":true,"ms":1.9,...}`, where `ms` is the
/// real time it took, or `{"ok":false,"error":"..."}`.
std::string Obey(Harness& game, std::string_view line);

/// A line for each command.
std::string DescribeCommands();

}  // namespace pomvel::game

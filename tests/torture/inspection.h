#pragma once

#include "tests/torture/report.h"
#include "tools/driver/harness.h"

/// What must hold of a running game at any moment. Each reports what does not.
namespace pomvel::game::torture {

/// Nothing has been logged since the last look.
void InspectLog(Harness& game, Report& report);

/// No label shows a number that is none, and every amount in the stock is finite and not negative.
void InspectNumbers(Report& report);

/// For a report: the game's state, the tutorial's step and all that can be tapped.
std::string DescribeScreen();

}  // namespace pomvel::game::torture

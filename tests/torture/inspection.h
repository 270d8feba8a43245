#pragma once

#include "tests/torture/report.h"
#include "tools/driver/harness.h"

/// What must hold of a running game at any moment. Each reports what does not.
namespace pomvel::game::torture {

/// Nothing has been logged since the last look.
void InspectLog(Harness& game, Report& report);

/// No label shows a number that is none, and every amount in the stock is finite and not negative.
void InspectNumbers(Report& report);

/// Describes a screen that can't be left, and keeps a picture of it in the temporary folder.
std::string NoWayOn(const Harness& game);

}  // namespace pomvel::game::torture

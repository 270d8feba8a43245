#pragma once

#include <string>

#include "engine/base/ordered_map.h"

namespace pomvel::game {

/// Numbers by resource id or name, in the order they were first written.
using Amounts = OrderedMap<std::string, double>;

}  // namespace pomvel::game

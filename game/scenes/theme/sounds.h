#pragma once

#include <string>

#include "game/scenes/theme/theme.h"

namespace pomvel::game {

/// The widget plays a sound each time it appears.
Step Chimes(std::string sound);
/// A button plays a sound on each click that it takes, on top of its own tick.
Step ClickSound(std::string sound);

}  // namespace pomvel::game

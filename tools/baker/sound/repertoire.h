#pragma once

#include <vector>

#include "tools/baker/sound/score.h"

namespace pomvel::baker {

/// The background loop.
Score Music();

/// The effects. They keep to the music's key, F major, so that any number of them can sound over it at once.
std::vector<Score> SoundEffects();

}  // namespace pomvel::baker

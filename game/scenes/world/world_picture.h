#pragma once

#include <string>

#include "engine/scene/template.h"

namespace pomvel::game {

/// An object in the world that shows the sprite of its name. It asks for the sprite each time it appears, so that may
/// be one of the level's own.
Template WorldPicture(const std::string& sprite);

}  // namespace pomvel::game

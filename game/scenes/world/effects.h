#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace pomvel::game {

/// The templates that the game asks for by name: the coins of a sale ("PFX_Coins") and of a milestone ("UIPFX_Coins"),
/// and the numbers that rise from a building ("UIObjFloatingNumber") and from a milestone ("UIFloatingNumber").
std::vector<Template> NamedTemplates();

}  // namespace pomvel::game

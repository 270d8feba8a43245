#pragma once

#include "engine/scene/template.h"

// What lies over the map all the time. A button that opens a screen is in the file of that screen.

namespace pomvel::game {

Template Hud();
Template ResourceBar();
Template EraIndicator();
Template QuestCard();
Template EraUpgradeButton();
Template MenuBar();

}  // namespace pomvel::game

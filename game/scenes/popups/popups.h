#pragma once

#include "engine/scene/template.h"

// The popups of what stands on the map. Each carries a `UIPopup`, and the main canvas finds it by its object's name.

namespace pomvel::game {

Template ProductionPopup();
Template RefineryPopup();
Template StationPopup();
Template TransportStationPopup();
Template TransportPopup();
Template AreaPopup();

}  // namespace pomvel::game

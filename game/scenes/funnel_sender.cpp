#include "game/app/trackable_events.h"
#include "game/scenes/scenes.h"

namespace pomvel::game {
namespace {

/// Beyond the first land, a building is called after its trade and its land: "bakery3_1" reports as "Bakery3_".
void NameLaterBuildings(TrackableEvents& funnel) {
  constexpr int kLands = 4;
  for (const char* trade : {"Farm", "Bakery", "Patisserie", "Sugar", "Jelly", "Candy", "Nuts", "Choco", "Bars"}) {
    for (int land = 1; land <= kLands; ++land) {
      const std::string name = trade + std::to_string(land);
      funnel.m_BuildingNames.push_back({name, name});  // The first part of a name matches in any case.
    }
  }
}

}  // namespace

Template FunnelSender() {
  return Template("TrackableEvents") | With<TrackableEvents>([](TrackableEvents& funnel) {
           funnel.DontDestroyLoad = true;
           funnel.m_EventsData = {};
           funnel.m_BuildingNames = {{"lumberjack", "Farm"}, {"sawmill", "Bakery"}, {"joinery", "Shop"}};
           NameLaterBuildings(funnel);
         });
}

}  // namespace pomvel::game

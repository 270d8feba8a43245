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
           // A code is a tutorial step's id, the sub-step that it has just reached (0 when it is done) and a 0.
           funnel.m_EventsData = {
               {"Tutorial_Welcome", "first_farm10"},
               {"Tutorial_OpenFarm", "first_farm20"},
               {"Tutorial_UpgradeFarm", "first_upgrade00"},
               {"Tutorial_UpgradeTrain", "first_train00"},
               {"Tutorial_OpenSecondFarm", "second_farm20"},
               {"Tutorial_OpenRefinery", "refinery30"},
               {"Tutorial_Store", "store00"},
               {"Tutorial_Finish", "goals00"},
           };
           funnel.m_BuildingNames = {{"lumberjack", "Farm"}, {"sawmill", "Bakery"}, {"joinery", "Shop"}};
           NameLaterBuildings(funnel);
         });
}

}  // namespace pomvel::game

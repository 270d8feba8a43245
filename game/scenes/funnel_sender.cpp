#include "game/app/trackable_events.h"
#include "game/scenes/scenes.h"

namespace pomvel::game {

Template FunnelSender() {
  return Template("TrackableEvents") | With<TrackableEvents>([](TrackableEvents& funnel) {
           funnel.DontDestroyLoad = true;
           funnel.m_EventsData = {};
           funnel.m_BuildingNames = {{"lumberjack", "Farm"}, {"sawmill", "Bakery"}, {"joinery", "Shop"}};
         });
}

}  // namespace pomvel::game

#include "game/app/auto_save.h"

#include "game/app/app.h"
#include "game/app/global.h"

namespace pomvel::game {

Routine AutoSave::SaveForever() {
  while (true) {
    co_await Seconds{kInterval};
    // Half way through a fast forward, its price is paid but its gain is not; it saves by itself when it is done.
    if (App::Instance()->IsSimulating() && !Global::Instance()->IsUpdateSimulationPaused) App::Instance()->DoSave();
  }
}

}  // namespace pomvel::game

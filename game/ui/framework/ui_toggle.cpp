/*
 * Waits 0.05 seconds, then flips its objects, reporting an opening before the flip while the old
 * state can still be read.
 */
#include "game/ui/framework/ui_toggle.h"

#include "game/app/trackable_events.h"

namespace pomvel::game {

Routine UIToggle::ToggleInSeconds() {
  constexpr double kDelay = 0.05;
  co_await Seconds{kDelay};
  for (const Ref<SceneObject>& object : Objects) {
    if (!object->IsActive()) TrackableEvents::Instance()->TrackOpenSkillTree();
    object->SetActive(!object->IsActive());
  }
}

}  // namespace pomvel::game

/*
 * Copies the registry into a plain list and guards the step that an object takes each frame.
 * SimulateThisFrame asks the app first and then goes through the same pause check as
 * SimulateUnlessPaused.
 */
#include "game/model/time/simulation_object.h"

#include "game/app/app.h"
#include "game/app/global.h"
#include "game/model/time/game_time.h"

namespace pomvel::game {

std::vector<SimulationObject*> SimulationObject::ActiveInstances() {
  std::vector<SimulationObject*> objects;
  for (SimulationObject& object : Instances()) objects.push_back(&object);
  return objects;
}

void SimulationObject::SimulateThisFrame() {
  if (App::Instance()->IsSimulating()) SimulateUnlessPaused();
}

void SimulationObject::SimulateUnlessPaused() {
  const Ref<Global> global = Global::Instance();
  // The time that Simulate returns is dropped, as this path steps again on the next frame anyway.
  if (global && global->GameTime && !global->IsUpdateSimulationPaused) Simulate(global->GameTime->CurrentTime, false);
}

}  // namespace pomvel::game

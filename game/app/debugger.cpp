/*
 * Carries out the actions of the developer's panel on the loaded scene. Each action searches the
 * scene again for the buildings it needs and then loops over what it found, so it never works on
 * the list of an earlier action. Unlocking goes through `DoUnlock`, whereas levels, modes and
 * hidden flags are written straight into the objects' fields.
 */
#include "game/app/debugger.h"

#include "engine/scene/scene.h"
#include "game/model/map/area.h"
#include "game/model/map/node.h"
#include "game/model/map/transport.h"

namespace pomvel::game::PomvelDebugger {
namespace {

template <class T>
void ForEachUnlocked(const std::vector<Ref<T>>& buildings, const auto& action) {
  // Locked buildings are passed over, so a cheat that uses this leaves them as they are.
  for (const Ref<T>& building : buildings) {
    if (!building->IsLocked) action(*building);
  }
}

}  // namespace

void Debugger::OnCreate() {
  instance_ = this;
  Log::SetEnabled(isLogEnable);
}

void Debugger::OnStart() {
  if (CanvasDebugger) CanvasDebugger->SetActive(false);
  // Only the field changes here: the log keeps the state that `OnCreate` gave it.
  isLogEnable = false;
}

void Debugger::FindBuildings() {
  trains = Scene::Current().FindAll<Transport>();
  nodes = Scene::Current().FindAll<Node>();
}

void Debugger::UnlockAllLocked() {
  FindBuildings();
  areas = Scene::Current().FindAll<Area>();
  for (const Ref<Area>& area : areas) area->DoUnlock();
  for (const Ref<Node>& node : nodes) node->DoUnlock(false);
  for (const Ref<Transport>& train : trains) train->DoUnlock(false);
}

void Debugger::UnhideAllHidden() {
  FindBuildings();
  for (const Ref<Node>& node : nodes) node->IsHidden = false;
  for (const Ref<Transport>& train : trains) train->IsHidden = false;
}

void Debugger::UpgradeAllTrains() {
  FindBuildings();
  // No further than play could go, or the next launch would refuse the save.
  const auto upgrade = [this](UpgradeAndLockable& building) {
    // `IsAtTop` is asked before each single step. With 100 to add, a building at level 5 ends at
    // 105, or earlier at the first level that counts as the top; one already there doesn't change.
    for (int step = 0; step < trainLevelAdd && !building.IsAtTop(); ++step) ++building.Level;
  };
  ForEachUnlocked(trains, upgrade);
  ForEachUnlocked(nodes, upgrade);
}

void Debugger::ResetAllTrains() {
  FindBuildings();
  const auto reset = [](UpgradeAndLockable& building) { building.Level = 1; };
  ForEachUnlocked(trains, reset);
  ForEachUnlocked(nodes, reset);
}

void Debugger::AllStore() {
  // Only the transports are searched for, so `nodes` keeps the result of an earlier action.
  trains = Scene::Current().FindAll<Transport>();
  ForEachUnlocked(trains, [](Transport& train) { train.CurrentMode = Transport::NodeMode::STORE; });
}

void Debugger::AllSell() {
  trains = Scene::Current().FindAll<Transport>();
  ForEachUnlocked(trains, [](Transport& train) { train.CurrentMode = Transport::NodeMode::SELL; });
}

}  // namespace pomvel::game::PomvelDebugger

/*
 * Keeps a behaviour's state and its places in the engine's hook lists in step. A behaviour is
 * created, then enabled, then started, and retired at the end; `UpdateRunning` decides from the
 * flags whether it should run, and `UpdateHookLists` joins or leaves lists to match. Routines and
 * delayed calls are handed to the scheduler with the behaviour as their owner.
 */
#include "engine/scene/scene_behaviour.h"

#include "engine/base/type_name.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

Scheduler& TheScheduler() { return Engine::Current().GetScheduler(); }

}  // namespace

Transform& SceneBehaviour::GetTransform() const { return object_->GetTransform(); }

std::string SceneBehaviour::ToString() const { return object_->Name() + " (" + TypeName(typeid(*this)) + ")"; }

void SceneBehaviour::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  UpdateRunning();
}

// Only queues the request; the scene carries it out in `DestroyDoomed`.
void SceneBehaviour::Destroy() { Scene::Current().doomedBehaviours_.emplace_back(this); }

Ref<RunningRoutine> SceneBehaviour::StartRoutine(Routine routine) {
  if (isRetired_ || !object_->IsActiveInHierarchy()) return nullptr;
  hasHadRoutines_ = true;
  return TheScheduler().Start(*this, std::move(routine));
}

void SceneBehaviour::StopRoutine(Ref<RunningRoutine> routine) {
  if (routine) routine->Stop();
}

void SceneBehaviour::StopAllRoutines() {
  // The flag spares the scheduler a search for behaviours that have started no routine since the
  // last stop.
  if (std::exchange(hasHadRoutines_, false)) TheScheduler().StopRoutines(*this);
}

void SceneBehaviour::CallAfter(double delay, std::function<void()> call, std::string name) {
  TheScheduler().Schedule({this, std::move(name), std::move(call), Time::Now() + delay, std::nullopt});
}

void SceneBehaviour::CallRepeatedly(double delay, double interval, std::function<void()> call, std::string name) {
  TheScheduler().Schedule({this, std::move(name), std::move(call), Time::Now() + delay, interval});
}

void SceneBehaviour::CancelCalls(std::string_view name) { TheScheduler().CancelCalls(*this, name); }

void SceneBehaviour::CancelAllCalls() { TheScheduler().CancelCalls(*this, std::nullopt); }

void SceneBehaviour::CreateIfActive() {
  if (isCreated_ || isRetired_ || !object_->IsActiveInHierarchy()) return;
  isCreated_ = true;
  Log::Guard([this] { OnCreate(); });
}

// Hooks may change anything, so this never assumes a direction: it compares what is with what should be.
void SceneBehaviour::UpdateRunning() {
  const bool shouldRun = isEnabled_ && isCreated_ && !isRetired_ && object_->IsActiveInHierarchy();
  if (shouldRun == isRunning_) return;
  // Set before the hook runs, because `OnEnable` may call `SetEnabled(false)`, and that nested
  // call must compare against the new state.
  isRunning_ = shouldRun;
  UpdateHookLists();
  Log::Guard([this] { isRunning_ ? OnEnable() : OnDisable(); });
}

void SceneBehaviour::Start() {
  isStarted_ = true;
  UpdateHookLists();
  OnStart();
}

void SceneBehaviour::UpdateHookLists() {
  Engine& engine = Engine::Current();
  for (std::size_t i = 0; i < kHookCount; ++i) {
    const Hook hook = static_cast<Hook>(i);
    // Until it has started, a running behaviour waits in the `kStart` list alone. `HooksOf` leaves
    // the `kStart` bit clear, so starting takes it out of that list and into those of the hooks it
    // overrides.
    if (isRunning_ && (isStarted_ ? hooks_[i] : hook == Hook::kStart)) {
      engine.Behaviours(hook).Join(*this, places_[i]);
    } else {
      engine.Behaviours(hook).Leave(places_[i]);
    }
  }
}

void SceneBehaviour::Retire() {
  // `Scene` retires an object's behaviours again when burying it, so a second call must do
  // nothing.
  if (std::exchange(isRetired_, true)) return;
  StopAllRoutines();
  // With `isRetired_` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  UpdateRunning();
  if (isCreated_) Log::Guard([this] { OnDestroy(); });
}

}  // namespace pomvel

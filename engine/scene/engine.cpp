/*
 * Runs the game one frame at a time, calling behaviours, routines, delayed calls, scene loading
 * and destruction in a fixed order. The hook phases walk lists that behaviours join and leave as
 * their state changes, so a phase reaches just those that want it. The other parts find the engine
 * through `current`, which holds from construction until the very end of destruction.
 */
#include "engine/scene/engine.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/per_game.h"

namespace pomvel {
namespace {

/// A long frame drops the steps beyond these, or catching up would make the next frame longer still.
constexpr int kMostPhysicsStepsPerFrame = 8;

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : isEditor_(options.isEditor) {
  if (current) throw InvalidOperationError("an engine is running already");
  current = this;
  Time::Start(std::move(options.realTime));
}

// Hooks that run here may create new roots, so this repeats until none is left. `current` is
// cleared last because those hooks still reach the engine through it.
Engine::~Engine() {
  while (!scene_.roots_.empty()) scene_.DestroyTogether(scene_.roots_);
  scheduler_ = {};
  scene_.DestroyDoomed();
  ResetPerGameValues();
  Log::SetEnabled(true);
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) [[unlikely]]
    throw InvalidOperationError("no engine is running");
  return *current;
}

void Engine::Abort(std::string reason) {
  Log::Error(reason);
  abortReason_ = std::move(reason);
}

void Engine::RunFrame(double duration) {
  if (abortReason_) throw Error(*abortReason_);
  Time::BeginFrame(duration);
  frameBegan.Emit();
  StepPhysics();
  StartNewcomers();
  Behaviours(Hook::kFrame).Walk([](SceneBehaviour& behaviour) { behaviour.OnFrame(); });
  scheduler_.ResumeDueRoutines();
  scheduler_.MakeDueCalls();
  StartNewcomers();  // What appeared in this frame gets its late call before it is first drawn.
  Behaviours(Hook::kLateFrame).Walk([](SceneBehaviour& behaviour) { behaviour.OnLateFrame(); });
  scheduler_.ResumeAtEndOfFrame();
  // A failed load is logged here, so the frame still goes on to its destructions.
  Log::Guard([this] { sceneLoader_.Continue(); });
  scene_.DestroyDoomed();
  frameEnded.Emit();
}

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  Behaviours(Hook::kFocus).Walk([=](SceneBehaviour& behaviour) { behaviour.OnFocus(hasFocus); });
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  Behaviours(Hook::kPause).Walk([=](SceneBehaviour& behaviour) { behaviour.OnPause(isPaused); });
}

void Engine::StepPhysics() {
  // If a step were 0.02 s, a frame of 0.05 s would make two steps and carry about 0.01 s over,
  // while one of 1 s would be cut to 0.16 s.
  unsteppedTime_ = std::min(unsteppedTime_ + Time::Delta(), double{Time::kPhysicsStep} * kMostPhysicsStepsPerFrame);
  for (; unsteppedTime_ >= Time::kPhysicsStep; unsteppedTime_ -= Time::kPhysicsStep) {
    Behaviours(Hook::kPhysicsStep).Walk([](SceneBehaviour& behaviour) { behaviour.OnPhysicsStep(); });
    physicsStepped.Emit();
  }
}

void Engine::StartNewcomers() {
  // `Start` moves a behaviour out of this list, and may create others that join it, hence the
  // repeated walks.
  HookList& waiting = Behaviours(Hook::kStart);
  while (!waiting.IsEmpty()) waiting.Walk([](SceneBehaviour& behaviour) { behaviour.Start(); });
}

}  // namespace pomvel

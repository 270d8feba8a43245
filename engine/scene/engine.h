#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"

namespace pomvel {

struct EngineOptions {
  bool isEditor = false;
  /// Seconds since the start, read whenever asked. Without it, real time is the sum of the frames.
  std::function<double()> realTime;
};

/// One running game: its scene, its clocks and its frame. It knows nothing of windows or of the wall clock; whoever
/// owns it says when a frame happens and how long it took, and draws afterwards. There is one at a time, and destroying
/// it leaves the process ready for the next.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Throws `InvalidOperationError` when there is none.
  static Engine& Current();

  /// Input, physics steps, starts, per-frame calls, routines and delayed calls, late calls, end-of-frame waits,
  /// destruction.
  void RunFrame(double duration);

  /// Behaviours hear only of changes. A game begins focused and not paused.
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);
  bool HasFocus() const { return hasFocus_; }

  /// Asks the engine's owner to shut down.
  void Quit() { wantsToQuit_ = true; }
  /// For a game that cannot go on: the next `RunFrame`, and every one after it, throws an `Error` with this message.
  void Abort(std::string reason);
  bool WantsToQuit() const { return wantsToQuit_; }
  bool IsEditor() const { return isEditor_; }

  Scene& GetScene() { return scene_; }
  SceneLoader& GetSceneLoader() { return sceneLoader_; }
  Scheduler& GetScheduler() { return scheduler_; }
  /// The running behaviours that want a hook. The drawing hooks are walked by whoever draws.
  HookList& Behaviours(Hook hook) { return hookLists_[static_cast<std::size_t>(hook)]; }

  /// First thing in a frame: the time to deliver input.
  Signal<> frameBegan;
  /// After the behaviours' calls of each physics step.
  Signal<> physicsStepped;
  /// Last thing in a frame, when nothing will change any more before it is drawn.
  Signal<> frameEnded;

 private:
  void StepPhysics();
  void StartNewcomers();

  std::array<HookList, kHookCount> hookLists_;
  Scheduler scheduler_;
  Scene scene_;
  SceneLoader sceneLoader_;
  double unsteppedTime_ = 0;
  std::optional<std::string> abortReason_;
  bool isEditor_;
  bool hasFocus_ = true;
  bool isPaused_ = false;
  bool wantsToQuit_ = false;
};

}  // namespace pomvel

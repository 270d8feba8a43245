#pragma once

#include <any>
#include <array>
#include <bitset>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace pomvel {

class RunningRoutine;
class SceneObject;

/// A call by name, for a sender that does not know who listens.
struct Message {
  std::string_view name;
  std::any argument;
};

/// A script on a scene object, which owns it. Add one with `SceneObject::Add` or a template's `With`; it has no object
/// yet while its constructor runs. What a hook throws is logged, and the frame goes on.
///
/// A behaviour *runs* while it is enabled and its object is active in the hierarchy.
class SceneBehaviour : public Referable {
 public:
  SceneBehaviour() { places_.fill(HookList::kNowhere); }
  SceneBehaviour(const SceneBehaviour&) = delete;
  SceneBehaviour& operator=(const SceneBehaviour&) = delete;
  virtual ~SceneBehaviour() = default;

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  /// "name of the object (Type)"
  std::string ToString() const;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return isRunning_; }

  /// Takes this behaviour off its object at the end of the frame.
  void Destroy();

  /// Runs the routine's first step at once. It ends when the object is deactivated or the behaviour destroyed, but goes
  /// on while the behaviour is merely disabled. On an inactive object it does not start. The result is empty once the
  /// routine has ended.
  Ref<RunningRoutine> StartRoutine(Routine routine);
  /// A routine that stops itself still runs up to its next `co_await`.
  void StopRoutine(Ref<RunningRoutine> routine);
  void StopAllRoutines();

  /// Delayed calls count in scaled time and go on while the object is inactive. `name` is for `CancelCalls`.
  void CallAfter(double delay, std::function<void()> call, std::string name = {});
  /// At most once a frame: repeats that a long frame skipped are dropped.
  void CallRepeatedly(double delay, double interval, std::function<void()> call, std::string name = {});
  void CancelCalls(std::string_view name);
  void CancelAllCalls();

  /// Once, when the object is first active in the hierarchy, even if the behaviour is disabled. The template or scene
  /// is complete by then, and all that is activated together is created before any of it is enabled.
  virtual void OnCreate() {}
  /// Each time the behaviour begins and ceases to run.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first of the calls below.
  virtual void OnStart() {}
  /// Only after `OnCreate`. `Ref`s to everything destroyed along with it still hold.
  virtual void OnDestroy() {}

  // While the behaviour runs. One that is not overridden costs nothing.
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnDrawGizmos() {}
  virtual void OnCameraRendered() {}

  // Whether it runs or not.
  virtual void OnMessage(const Message&) {}
  /// The object has a new parent, or a new place among its siblings.
  virtual void OnHierarchyChanged() {}

 private:
  friend class Engine;
  friend class Scene;
  friend class SceneObject;

  using Hooks = std::bitset<kHookCount>;

  template <class T>
  static Hooks HooksOf();

  void CreateIfActive();
  void UpdateRunning();
  void Start();
  void UpdateHookLists();
  void Retire();

  SceneObject* object_ = nullptr;
  Hooks hooks_;
  std::array<HookList::Place, kHookCount> places_;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isStarted_ = false;
  bool isRunning_ = false;
  bool isRetired_ = false;
  bool hasHadRoutines_ = false;
};

/// A hook that `T` merely inherits is still a member of `SceneBehaviour`. Any other, even a private one, is overridden.
template <class T>
SceneBehaviour::Hooks SceneBehaviour::HooksOf() {
  using Inherited = void (SceneBehaviour::*)();
  using InheritedSwitch = void (SceneBehaviour::*)(bool);
  Hooks hooks;
  const auto want = [&](Hook hook, bool isInherited) { hooks[static_cast<std::size_t>(hook)] = !isInherited; };
  // clang-format off
  want(Hook::kPhysicsStep,    requires { { &T::OnPhysicsStep }    -> std::same_as<Inherited>; });
  want(Hook::kFrame,          requires { { &T::OnFrame }          -> std::same_as<Inherited>; });
  want(Hook::kLateFrame,      requires { { &T::OnLateFrame }      -> std::same_as<Inherited>; });
  want(Hook::kFocus,          requires { { &T::OnFocus }          -> std::same_as<InheritedSwitch>; });
  want(Hook::kPause,          requires { { &T::OnPause }          -> std::same_as<InheritedSwitch>; });
  want(Hook::kDrawGizmos,     requires { { &T::OnDrawGizmos }     -> std::same_as<Inherited>; });
  want(Hook::kCameraRendered, requires { { &T::OnCameraRendered } -> std::same_as<Inherited>; });
  // clang-format on
  return hooks;
}

}  // namespace pomvel

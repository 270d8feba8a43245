#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <list>
#include <queue>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace pomvel {

/// A state machine over two enumerations, filled in and then started. A trigger takes the first transition that fits:
/// its effect runs, then, unless it stays in its state, the leave and the enter actions. Triggers fired meanwhile wait
/// their turn, so the handling of two is never interleaved. Misuse is logged and carried out all the same.
template <NamedEnum TState, NamedEnum TTrigger>
class QNFiniteStateMachine {
 public:
  using Callback = std::function<void()>;
  using Condition = std::function<bool()>;

  struct Transition {
    TState FromState;
    TTrigger Trigger;
    Condition Guard;  ///< May be empty, like `Effect`.
    Callback Effect;
    TState ToState;
  };

  struct StateAction {
    TState State;
    Callback Action;
  };

  static void NOP() {}
  static bool ALWAYS() { return true; }

  std::vector<TTrigger> DontLogTrigger;

  bool Initialised() const { return isInitialised_; }
  TState State() const { return state_; }

  /// Every state, for `AddTransitions`.
  static std::vector<TState> AnyState() {
    const auto states = EnumValues<TState>();
    return {states.begin(), states.end()};
  }

  void AddTransition(TState fromState, TTrigger trigger, Condition guard, Callback effect, TState toState) {
    AssertNotStarted();
    transitions.push_back({fromState, trigger, std::move(guard), std::move(effect), toState});
  }

  void AddTransitions(const std::vector<TState>& fromStates, TTrigger trigger, const Condition& guard,
                      const Callback& effect, TState toState) {
    for (TState fromState : fromStates) AddTransition(fromState, trigger, guard, effect, toState);
  }

  void AddStateEnterAction(TState state, Callback enterAction) {
    AssertNotStarted();
    stateEnterActions.push_back({state, std::move(enterAction)});
  }

  void AddStateLeaveAction(TState state, Callback leaveAction) {
    AssertNotStarted();
    stateLeaveActions.push_back({state, std::move(leaveAction)});
  }

  /// A trigger that one of the start state's enter actions fires is handled at once.
  void Start(TState startState) {
    AssertNotStarted();
    isInitialised_ = true;
    state_ = startState;
    RunActions(stateEnterActions, startState);
  }

  /// An error in a guard, effect or action ends that one trigger. The triggers that wait behind it are still handled,
  /// and then the first error reaches the caller.
  void NotifyTrigger(TTrigger trigger) {
    queuedTriggers.push(trigger);
    if (std::exchange(isNotifyTriggerRunning, true)) return;

    std::exception_ptr firstError;
    for (; !queuedTriggers.empty(); queuedTriggers.pop()) {
      try {
        Handle(queuedTriggers.front());
      } catch (const std::exception& error) {
        if (firstError) {
          Log::Exception(error);
        } else {
          firstError = std::current_exception();
        }
      }
    }
    isNotifyTriggerRunning = false;
    if (firstError) std::rethrow_exception(firstError);
  }

  /// No actions, no log, no checks.
  void ForceState(TState state) { state_ = state; }

  std::string ToGraphViz() const {
    const auto name = [](const auto& function) { return function ? TypeName(function.target_type()) : ""; };
    std::string dot = "digraph g {\n";
    for (TState state : AnyState()) dot += Format("  {0}\n", state);
    for (const Transition& t : transitions) {
      dot += Format("  {0} -> {1} [label = \"{2} ({3}) / {4}\"]\n", t.FromState, t.ToState, t.Trigger, name(t.Guard),
                    name(t.Effect));
    }
    return dot + "}\n";
  }

 private:
  static void Assert(bool assertion, std::string_view message) {
    if (!assertion) Log::Error(message);
  }
  void AssertNotStarted() const { Assert(!isInitialised_, "already started"); }

  void Handle(TTrigger trigger) {
    Assert(isInitialised_, "you need to start the statemachine first");
    const auto taken = std::ranges::find_if(transitions, [&](const Transition& t) {
      return t.FromState == state_ && t.Trigger == trigger && (!t.Guard || t.Guard());
    });
    if (taken == transitions.end()) return;

    if (std::ranges::count(DontLogTrigger, trigger) == 0) {
      Log::Info(Format("{0} @ {1}: {2} -> {3}", trigger, *this, taken->FromState, taken->ToState));
    }
    if (taken->Effect) taken->Effect();
    SwitchTo(taken->ToState);
  }

  void SwitchTo(TState nextState) {
    if (nextState == state_) return;
    RunActions(stateLeaveActions, state_);
    state_ = nextState;
    RunActions(stateEnterActions, nextState);
  }

  static void RunActions(const std::list<StateAction>& actions, TState state) {
    for (const StateAction& entry : actions) {
      if (entry.State == state) entry.Action();
    }
  }

  bool isInitialised_ = false;
  TState state_{};
  std::list<Transition> transitions;
  std::list<StateAction> stateEnterActions;
  std::list<StateAction> stateLeaveActions;
  std::queue<TTrigger> queuedTriggers;
  bool isNotifyTriggerRunning = false;
};

}  // namespace pomvel

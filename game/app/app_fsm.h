#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/scene_behaviour.h"
#include "kit/core/qn_finite_state_machine.h"

namespace pomvel::game {

/// The course of the application, from the terms through the choice of a level into play and out of focus. It says
/// what happens when; what each action means is up to the derived class.
class AppFSM : public SceneBehaviour {
 public:
  /// AGB is the acceptance of the terms, IDLECASH the offer of the offline earnings.
  enum class State { UNINITIALIZED, AGB, TUTORIAL, IDLECASH, SIMULATING, UNFOCUSED, LEVEL_SELECTION };
  enum class Trigger { OnGainFocus, OnLooseFocus, OnContinue, OnBack };

  friend constexpr std::array<std::string_view, 7> EnumNames(State) {
    return Names("UNINITIALIZED", "AGB", "TUTORIAL", "IDLECASH", "SIMULATING", "UNFOCUSED", "LEVEL_SELECTION");
  }
  friend constexpr std::array<std::string_view, 4> EnumNames(Trigger) {
    return Names("OnGainFocus", "OnLooseFocus", "OnContinue", "OnBack");
  }

  AppFSM();

  void StartFSM();
  State CurrentState() const { return fsm.State(); }

  virtual bool IsAgbAccepted() const = 0;
  virtual bool IsTutorialFinished() const = 0;
  virtual void DoLoadMain() = 0;
  virtual void DoLoadLevel() = 0;
  virtual void DoUnLoadLevel() = 0;
  virtual void DoShowLevelSelection() = 0;
  virtual void DoShowAgb() = 0;
  virtual void DoAcceptAgb() = 0;
  virtual void DoShowTutorial() = 0;
  virtual void DoFinishTutorial() = 0;
  virtual void DoShowIdleCash() = 0;
  virtual void DoSave() = 0;
  virtual void DoHideAgb() = 0;
  virtual void DoHideIdleCash() = 0;
  virtual void DoHideTutorial() = 0;
  virtual void DoHideLevelSelection() = 0;
  virtual void DoSetAsActiveLevel() = 0;
  virtual void DoClearActionLevelSelection() = 0;
  virtual void DoSelectHighestAvailableLevel() = 0;

 protected:
  QNFiniteStateMachine<State, Trigger> fsm;
};

}  // namespace pomvel::game

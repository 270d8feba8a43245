/*
 * Lays down the states of the game and what happens between them. The constructor fills the
 * machine with transitions, each with an optional guard and effect, and with actions for entering
 * and leaving states; StartFSM then sets it going. The actions are virtual methods that App
 * overrides. Leaving the focus always leads to UNFOCUSED, and coming back passes through
 * LEVEL_SELECTION, which resumes the active level by itself.
 */
#include "game/app/app_fsm.h"

namespace pomvel::game {

AppFSM::AppFSM() {
  using enum State;
  using enum Trigger;
  // Only wraps the methods, to be called from left to right later. Called during construction,
  // they would not reach App's overrides. The wrappers keep `this`, so the object must stay where
  // it is.
  const auto run = [this](auto... actions) { return [=, this] { ((this->*actions)(), ...); }; };
  const auto when = [this](auto test) { return [=, this] { return (this->*test)(); }; };
  const auto unless = [this](auto test) { return [=, this] { return !(this->*test)(); }; };

  const auto termsAccepted = &AppFSM::IsAgbAccepted;
  const auto tutorialFinished = &AppFSM::IsTutorialFinished;
  const auto chooseLevel = run(&AppFSM::DoSelectHighestAvailableLevel);
  const auto acceptAndChoose = run(&AppFSM::DoAcceptAgb, &AppFSM::DoSelectHighestAvailableLevel);
  const auto loadLevel = run(&AppFSM::DoLoadLevel);
  const auto save = run(&AppFSM::DoSave);
  // The offer is put away first, so that what is saved is the game as it stands, with the offer beside it.
  const auto putAwayAndSave = run(&AppFSM::DoHideIdleCash, &AppFSM::DoSave);
  // The order matters: saving needs the current level, which unloading takes away, and clearing
  // the active level makes LEVEL_SELECTION show the choice instead of entering the same level
  // again.
  const auto leaveLevel = run(&AppFSM::DoSave, &AppFSM::DoUnLoadLevel, &AppFSM::DoClearActionLevelSelection);

  // clang-format off
  const decltype(fsm)::Transition transitions[] = {
      // from           on            if                        effect           to
      {UNINITIALIZED,   OnContinue,   unless(termsAccepted),    {},              AGB},
      {UNINITIALIZED,   OnContinue,   when(termsAccepted),      chooseLevel,     LEVEL_SELECTION},
      {AGB,             OnLooseFocus, {},                       {},              UNFOCUSED},
      {AGB,             OnContinue,   {},                       acceptAndChoose, LEVEL_SELECTION},
      {IDLECASH,        OnContinue,   {},                       {},              SIMULATING},
      {IDLECASH,        OnLooseFocus, {},                       putAwayAndSave,  UNFOCUSED},
      {SIMULATING,      OnLooseFocus, {},                       save,            UNFOCUSED},
      {SIMULATING,      OnBack,       {},                       leaveLevel,      LEVEL_SELECTION},
      {UNFOCUSED,       OnGainFocus,  when(termsAccepted),      {},              LEVEL_SELECTION},
      {UNFOCUSED,       OnGainFocus,  unless(termsAccepted),    {},              AGB},
      {LEVEL_SELECTION, OnContinue,   when(tutorialFinished),   loadLevel,       IDLECASH},
      {LEVEL_SELECTION, OnLooseFocus, {},                       {},              UNFOCUSED},
      {LEVEL_SELECTION, OnContinue,   unless(tutorialFinished), loadLevel,       SIMULATING},
  };
  // clang-format on
  for (const auto& t : transitions) fsm.AddTransition(t.FromState, t.Trigger, t.Guard, t.Effect, t.ToState);

  // No transition leads back to UNINITIALIZED, so this belongs to the start alone.
  fsm.AddStateEnterAction(UNINITIALIZED, run(&AppFSM::DoLoadMain));
  fsm.AddStateEnterAction(AGB, run(&AppFSM::DoShowAgb));
  fsm.AddStateLeaveAction(AGB, run(&AppFSM::DoHideAgb));
  // The level becomes active only here and in SIMULATING, after its loading has succeeded, so one
  // that failed to load is not resumed.
  fsm.AddStateEnterAction(IDLECASH, run(&AppFSM::DoShowIdleCash, &AppFSM::DoSetAsActiveLevel));
  fsm.AddStateLeaveAction(IDLECASH, run(&AppFSM::DoHideIdleCash));
  fsm.AddStateEnterAction(SIMULATING, run(&AppFSM::DoSetAsActiveLevel));
  fsm.AddStateEnterAction(LEVEL_SELECTION, run(&AppFSM::DoShowLevelSelection));
  fsm.AddStateLeaveAction(LEVEL_SELECTION, run(&AppFSM::DoHideLevelSelection));
}

void AppFSM::StartFSM() { fsm.Start(State::UNINITIALIZED); }

}  // namespace pomvel::game

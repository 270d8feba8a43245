/*
 * Registers transitions and actions on a small machine, feeds it triggers and reads the outcome
 * from the text the actions leave in trace. An entry names the state that was current when the
 * action ran, so one string shows the order of leaving, changing and entering. Start comes between
 * setup and the first trigger, except where misuse itself is tested.
 */
#include "kit/core/qn_finite_state_machine.h"

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "tests/support/log_capture.h"

namespace pomvel {
namespace {

using testing::ElementsAre;

enum State { A, B, C };
constexpr auto EnumNames(State) { return Names("A", "B", "C"); }
enum Trigger { GO, STAY };
constexpr auto EnumNames(Trigger) { return Names("GO", "STAY"); }

class StateMachine : public testing::Test {
 protected:
  auto Note(const char* what) {
    return [=, this] { trace += Format("{0}@{1} ", what, machine.State()); };
  }

  LogCapture log;
  QNFiniteStateMachine<State, Trigger> machine;
  std::string trace;
};

TEST_F(StateMachine, TakesTheFirstFittingTransitionAndQueuesWhatItFires) {
  machine.AddTransition(
      A, GO, [] { return false; }, Note("guarded"), C);
  machine.AddTransition(
      A, GO, machine.ALWAYS, [&] { machine.NotifyTrigger(STAY); }, B);
  machine.AddTransition(A, GO, nullptr, Note("shadowed"), C);
  // STAY leads from B back to B, and such a transition runs its action but neither leave nor
  // enter.
  machine.AddTransitions(machine.AnyState(), STAY, nullptr, Note("stay"), B);
  for (const State state : {A, B}) {
    machine.AddStateEnterAction(state, Note("enter"));
    machine.AddStateLeaveAction(state, Note("leave"));
  }
  machine.DontLogTrigger = {STAY};

  machine.Start(A);
  machine.NotifyTrigger(GO);
  // B has no transition for GO, so this adds nothing to the trace or the log.
  machine.NotifyTrigger(GO);
  EXPECT_EQ(trace, "enter@A leave@A enter@B stay@B ");
  EXPECT_THAT(log.infos, ElementsAre("GO @ QNFiniteStateMachine<State, Trigger>: A -> B"));
}

TEST_F(StateMachine, AnErrorReachesTheCallerAndLaterTriggersAreStillHandled) {
  machine.AddTransition(A, GO, nullptr, nullptr, B);
  machine.AddStateEnterAction(B, [&] {
    // Queued while GO is still being handled, STAY survives the throw and runs before the next GO.
    machine.NotifyTrigger(STAY);
    throw ArgumentError();
  });
  machine.AddTransition(B, STAY, nullptr, Note("queued"), B);
  machine.AddTransition(B, GO, nullptr, Note("later"), C);
  machine.Start(A);

  EXPECT_THROW(machine.NotifyTrigger(GO), ArgumentError);
  machine.NotifyTrigger(GO);
  EXPECT_EQ(trace, "queued@B later@B ");
}

TEST_F(StateMachine, MisuseIsLoggedAndCarriedOut) {
  machine.AddTransition(A, GO, nullptr, nullptr, B);
  // Without a start the machine still acts from A, the enum's zero value.
  machine.NotifyTrigger(GO);
  EXPECT_EQ(machine.State(), B);
  machine.Start(A);
  machine.Start(C);
  EXPECT_EQ(machine.State(), C);
  EXPECT_THAT(log.errors, ElementsAre("you need to start the statemachine first", "already started"));
  EXPECT_EQ(machine.ToGraphViz(), "digraph g {\n  A\n  B\n  C\n  A -> B [label = \"GO () / \"]\n}\n");
}

}  // namespace
}  // namespace pomvel

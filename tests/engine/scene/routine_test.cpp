/*
 * Checks coroutines and delayed calls that belong to a behaviour: when they run within a frame,
 * which clock they follow and what ends them. The helper routines leave their marks through a
 * probe, so their steps appear in the same trace as its hooks.
 */
#include "engine/base/scope_exit.h"
#include "tests/engine/scene/probe.h"

namespace pomvel {
namespace {

using Routines = SceneTest;
using testing::ElementsAre;

Routine Ticking(Probe& probe) {
  // Runs when the routine is torn down from outside, since the loop never ends by itself.
  const ScopeExit end([&] { probe.Note("end"); });
  while (true) {
    probe.Note("tick");
    co_await NextFrame{};
  }
}

// The text is taken by value because the routine outlives the call. The probe is held by reference
// and has to last as long as the routine.
Routine Waiting(Probe& probe, Routine::Wait wait, std::string then) {
  co_await std::move(wait);
  probe.Note(then);
}

class LateProbe final : public SceneBehaviour {
  void OnPhysicsStep() override { Object().Find<Probe>()->Note("physics"); }
  void OnLateFrame() override { Object().Find<Probe>()->Note("late"); }
};

TEST_F(Routines, AFrameKeepsItsOrder) {
  Probe& a = Started("a");
  a.Object().Add<LateProbe>();
  Frame();
  engine.frameBegan.Connect([&] { a.Note("input"); });
  // Started in another order than they run, so the trace shows the order of the frame and not that
  // of the calls.
  a.StartRoutine(Waiting(a, EndOfFrame{}, "last"));
  a.StartRoutine(Waiting(a, NextFrame{}, "routine"));
  a.CallAfter(0, [&] { a.Note("call"); });
  a.Object().Destroy();
  // A frame of just this length holds one physics step.
  EXPECT_EQ(Frame(Time::kPhysicsStep), "a.input a.physics a.frame a.routine a.call a.late a.last a.disable a.destroy");
}

TEST_F(Routines, TheFirstStepRunsAtOnceAndTheNextInTheFrameAfter) {
  Probe& a = Started("a");
  a.in["frame"] = [&] {
    a.StartRoutine(Ticking(a));
    a.SetEnabled(false);
  };
  EXPECT_EQ(Frame(), "a.frame a.tick a.disable");
  // Switching off the behaviour does not stop its routines, but switching off the object does, and
  // activating it again does not revive them.
  EXPECT_EQ(Frame(), "a.tick");

  a.Object().SetActive(false);
  // The refused routine never reaches its first line, so it adds no second "end" to the trace.
  EXPECT_FALSE(a.StartRoutine(Ticking(a)));
  a.Object().SetActive(true);
  EXPECT_EQ(Frame(), "a.end");
}

TEST_F(Routines, OneMayEndItselfInAnyWay) {
  const std::vector<std::function<void(Probe&)>> ways = {
      [](Probe& self) { self.StopAllRoutines(); }, [](Probe& self) { self.Object().SetActive(false); },
      [](Probe& self) { self.Object().SetParent((Template("off") | Inactive()).Instantiate()); },
      [](Probe& self) { self.Object().DestroyNow(); }, [](Probe&) { throw Error("oops"); }};
  for (const auto& end : ways) {
    Probe& a = Started("a");
    a.SetEnabled(false);
    const Ref<RunningRoutine> outer = a.StartRoutine(Waiting(a, Ticking(a), "never"));
    // Set after the first tick, which ran inside StartRoutine, so the routine is ended from within
    // its second step. The outer routine that waits for it must go as well and never note its
    // text.
    a.in["tick"] = [&] { end(a); };
    EXPECT_THAT(Frame(), testing::EndsWith("a.end"));
    EXPECT_FALSE(outer);
    EXPECT_EQ(Frame(), "");
  }
  EXPECT_THAT(log.exceptions, ElementsAre("oops"));
}

TEST_F(Routines, WaitsFollowTheirOwnClocksAndNestingTakesNoTime) {
  Probe& a = Started("a");
  a.SetEnabled(false);
  Noted();
  // At half speed a frame of 0.1 adds 0.05 of game time: 0.3 takes six frames, but three by the
  // real clock. The outer routine goes on in the very frame in which the inner one ends.
  Time::SetScale(0.5);
  a.StartRoutine(Waiting(a, Waiting(a, Seconds{0.3}, "inner"), "outer"));
  a.StartRoutine(Waiting(a, RealSeconds{0.3}, "real"));

  std::vector<std::string> frames(6);
  for (std::string& noted : frames) noted = Frame();
  EXPECT_THAT(frames, ElementsAre("", "", "a.real", "", "", "a.inner a.outer"));
}

TEST_F(Routines, DelayedCallsGoOnWhileInactiveAndDropMissedRepeats) {
  Probe& a = Started("a");
  a.Object().SetActive(false);
  Noted();
  a.CallRepeatedly(
      0, 1, [&] { a.Note("repeat"); }, "repeat");
  a.CallAfter(2, [&] { a.Note("once"); });
  // Ten seconds make up for one repeat, not ten, and the next is due a full second after this
  // frame.
  EXPECT_EQ(Frame(10), "a.repeat a.once");
  EXPECT_EQ(Frame(0.5), "");

  a.in["repeat"] = [&] { a.CancelCalls("repeat"); };
  EXPECT_EQ(Frame(0.5), "a.repeat");
  EXPECT_EQ(Frame(10), "");
}

}  // namespace
}  // namespace pomvel

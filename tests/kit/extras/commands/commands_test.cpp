/*
 * Runs commands in a queue, in a parallel and on a runner, and checks when they end and with which
 * outcome. A command can stop executing without success or error, which composites count as done.
 * Time passes through RunFrame, while a queue advances through Step and, as the first test shows,
 * through status queries as well.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "kit/extras/commands/qn_command_blocking_call.h"
#include "kit/extras/commands/qn_command_parallel.h"
#include "kit/extras/commands/qn_command_queue.h"
#include "kit/extras/commands/qn_command_runner.h"
#include "kit/extras/commands/qn_command_scene_object_lifetime.h"
#include "kit/extras/commands/qn_command_wait.h"

namespace pomvel {
namespace {

class Commands : public testing::Test {
 protected:
  auto Note(char letter) {
    return std::make_shared<QNCommandBlockingCall>([this, letter] { notes += letter; });
  }
  static auto Failing() {
    return std::make_shared<QNCommandBlockingCall>([] { throw Error(); });
  }
  static auto Wait(float seconds) { return std::make_shared<QNCommandWaitSeconds>(seconds); }

  std::string notes;
  Engine engine;
  QNCommandQueue queue;
  QNCommandParallel parallel;
};

TEST_F(Commands, AQueueEndsOneChildWithEachCall) {
  queue.Execute();  // Empty, so it stays open for children.
  queue.AddCommand(Note('a')).AddCommand(nullptr).AddCommand(Note('b')).AddCommand(Note('c'));
  EXPECT_FALSE(queue.IsExecuting());
  EXPECT_EQ(notes, "");
  queue.Execute();
  // Ignored, because the queue is already executing; x never shows up in notes.
  queue.AddCommand(Note('x'));
  // No Step is needed, as the status query moves the queue on. Execute has run a; the first query
  // brings b, the second c, and the third finds the queue finished. The null command costs no
  // query.
  for (const char* expected : {"a", "ab", "abc"}) {
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(queue.IsFinishedSuccessful(), std::string(expected) == "abc");
  }
}

TEST_F(Commands, AQueueWaitsForItsChildAndStopsAtAnError) {
  queue.AddCommand(Wait(1)).AddCommand(Note('a')).AddCommand(Failing()).AddCommand(Note('x')).Execute();
  // Stepping alone does not let time pass, so the wait of one second still holds.
  for (int i = 0; i < 5; ++i) queue.Step();
  EXPECT_EQ(notes, "");
  for (int i = 0; i < 5; ++i) engine.RunFrame(0.25);
  for (int i = 0; i < 5; ++i) queue.Step();
  EXPECT_EQ(notes, "a");
  EXPECT_TRUE(queue.IsFinishedError());
}

TEST_F(Commands, ACancelledQueueStaysInErrorEvenIfItsLastChildSucceeded) {
  queue.AddCommand(Note('a')).AddCommand(Note('b')).Execute();
  queue.Cancel();
  EXPECT_TRUE(queue.IsFinishedError());
  EXPECT_FALSE(queue.IsFinishedSuccessful());
}

TEST_F(Commands, ACompositeEndsWhenItsLastChildStopsWithoutAnOutcome) {
  // An empty parallel stops without an outcome, and the queue takes that as done rather than
  // waiting forever.
  queue.AddCommand(std::make_shared<QNCommandParallel>()).Execute();
  EXPECT_FALSE(queue.IsExecuting());
  EXPECT_TRUE(queue.IsFinishedSuccessful());

  parallel.AddCommand(Note('a')).AddCommand(std::make_shared<QNCommandQueue>()).Execute();
  EXPECT_FALSE(parallel.IsExecuting());
  EXPECT_TRUE(parallel.IsFinishedSuccessful());
}

TEST_F(Commands, AnErrorInAParallelCancelsOnlyWhatStillExecutes) {
  // A wait of zero seconds has succeeded before the error cancels the rest, so it keeps its
  // success.
  const auto done = Wait(0), waiting = Wait(9);
  parallel.AddCommand(done).AddCommand(waiting).AddCommand(Failing()).Execute();
  EXPECT_TRUE(parallel.IsFinishedError());
  EXPECT_TRUE(done->IsFinishedSuccessful());
  EXPECT_TRUE(waiting->IsFinishedError());
}

TEST_F(Commands, CancellingAParallelReachesEveryChild) {
  const Ref object = SceneObject::Create();
  const auto done = Wait(0);
  parallel.AddCommand(done).AddCommand(std::make_shared<QNCommandSceneObjectLifetime>(object)).Execute();
  // Called from outside, Cancel marks even the wait of zero as an error, and cancelling the
  // lifetime destroys its object.
  parallel.Cancel();
  engine.RunFrame(0.1);
  EXPECT_TRUE(done->IsFinishedError());
  EXPECT_FALSE(object);
}

TEST_F(Commands, ALifetimeSucceedsOnlyWhenSteppedAfterItsObjectHasGone) {
  SceneObject& object = SceneObject::Create();
  const auto lifetime = std::make_shared<QNCommandSceneObjectLifetime>(object);
  parallel.AddCommand(lifetime).Execute();
  // The lifetime stops executing as soon as the object is gone, but success is recorded in the
  // next step.
  object.DestroyNow();
  EXPECT_FALSE(lifetime->IsExecuting());
  EXPECT_FALSE(lifetime->IsFinishedSuccessful());
  EXPECT_TRUE(parallel.IsFinishedSuccessful());  // A child that has stopped is done, with or without an outcome.
  parallel.Step();
  EXPECT_TRUE(lifetime->IsFinishedSuccessful());
}

TEST_F(Commands, ARunnerRunsOnlyWhileItsCommandDoesAndCancelsWhatItDrops) {
  auto& runner = SceneObject::Create().Add<QNCommandRunner>();
  engine.RunFrame(0.1);
  EXPECT_FALSE(runner.IsEnabled());

  bool isReady = false;
  const auto replaced = Wait(9), orphaned = Wait(9);
  runner.CancelAssignAndExecute(replaced);
  runner.CancelAssignAndExecute(std::make_shared<QNCommandWaitConditionCallback>([&] { return isReady; }));
  engine.RunFrame(0.1);
  EXPECT_TRUE(replaced->IsFinishedError());
  EXPECT_TRUE(runner.IsEnabled());
  isReady = true;
  engine.RunFrame(0.1);
  EXPECT_FALSE(runner.IsEnabled());
  EXPECT_TRUE(runner.IsFinishedSuccessful());

  runner.CancelAssignAndExecute(orphaned);
  // Destroying the runner's object cancels the command it still holds.
  runner.Object().DestroyNow();
  EXPECT_TRUE(orphaned->IsFinishedError());
}

TEST_F(Commands, ACommandMayHandItsRunnerASuccessor) {
  auto& runner = SceneObject::Create().Add<QNCommandRunner>();
  auto first = std::make_shared<QNCommandQueue>();
  first->AddCommand(Wait(0.1f)).AddCommand(std::make_shared<QNCommandBlockingCall>([&] {
    runner.CancelAssignAndExecute(Wait(9));
  }));
  // Moving hands over the test's reference, so the runner replaces the queue while one of its
  // children is still running. The queue must outlive that call, and its end must not switch off
  // the runner that now holds the successor.
  runner.CancelAssignAndExecute(std::move(first));
  for (int i = 0; i < 3; ++i) engine.RunFrame(0.1);
  EXPECT_TRUE(runner.IsEnabled());
  EXPECT_TRUE(runner.IsExecuting());
}

}  // namespace
}  // namespace pomvel

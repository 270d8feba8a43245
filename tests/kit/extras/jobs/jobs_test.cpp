/*
 * Drives jobs, main-thread actions and timeouts frame by frame and checks which step happens in
 * which pass. Jobs are handed to a manager that limits how many of a group run at once; the tests
 * keep their own pointers and read states and noted hooks after a number of frames. A frame lasts
 * a quarter of a second, so waiting times turn directly into counts of frames. Log output is
 * captured too, since some failures show up only there.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/engine.h"
#include "kit/extras/jobs/qn_job_manager.h"
#include "kit/extras/jobs/qn_main_thread.h"
#include "kit/extras/jobs/qn_timeout.h"
#include "tests/support/log_capture.h"
#include "tests/support/walks.h"

namespace pomvel {
namespace {

using enum JobState;
using testing::ElementsAre;

/// Waits for whatever `wait` makes, and writes down its hooks.
struct Probe : QNJobManager::Job {
  using Job::WaitForCondition;
  using Job::WaitForSeconds;
  using Job::WaitForSecondsRealtime;

  void OnStart() override { notes += "start "; }
  void OnFinish() override { notes += "finish "; }
  void OnPause() override { notes += "pause "; }
  void OnContinue() override { notes += "continue "; }
  void OnException(const std::exception& e) override { notes += e.what(); }
  Routine Run() override {
    // The wait must be set before the job first runs. The note below appears once the wait ends
    // normally, or when the job is stopped while waiting, but not when the wait throws.
    co_await wait(*this);
    notes += "resumed ";
  }

  std::function<Routine(Probe&)> wait;
  std::string notes;
};

// The condition never holds, so only a stop or the end of the manager gets a job out of this.
Routine Forever(Probe& job) {
  return job.WaitForCondition([] { return false; });
}

class Jobs : public testing::Test {
 protected:
  // Sets the wait before handing the job over. The shared pointer lets a test look at the job
  // after the manager has let go of it.
  static std::shared_ptr<Probe> Hand(std::function<Routine(Probe&)> wait, std::string group = "default") {
    const auto job = std::make_shared<Probe>();
    job->wait = std::move(wait);
    QNJobManager::Run(job, std::move(group));
    return job;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.25);
  }

  // Declared before the engine and so destroyed after it, which lets it catch messages from the
  // engine's start and end.
  LogCapture log;
  Engine engine;
};

TEST_F(Jobs, AFreedSlotGoesToALaterJobInTheSamePass) {
  QNJobManager::SetLimit("ovens", 2);
  std::vector<std::shared_ptr<QNJobManager::Job>> jobs;
  for (int i = 0; i < 5; ++i) QNJobManager::Run(jobs.emplace_back(std::make_shared<QNJobManager::Job>()), "ovens");
  const auto states = [&] {
    std::string letters;
    // The letters stand in the order of the states: ready, running, paused and finished.
    for (const auto& job : jobs) letters += ".RPF"[static_cast<int>(job->State())];
    return letters;
  };
  // In the second pass the first two jobs finish and the next two start at once, without waiting a
  // frame for the free slots.
  for (const char* expected : {"RR...", "FFRR.", "FFFFR", "FFFFF"}) {
    Frames(1);
    EXPECT_EQ(states(), expected);
  }
  EXPECT_EQ(QNJobManager::CountAll(), 0);
}

TEST_F(Jobs, APausedJobKeepsItsSlotUntilItIsStopped) {
  QNJobManager::SetLimit("a", 1);
  // A limit below zero does not block its group: the job in b still runs.
  QNJobManager::SetLimit("b", -3);
  const auto first = Hand(Forever, "a"), other = Hand(Forever, "b"), second = Hand(Forever, "a");
  Frames(2);
  QNJobManager::PauseGroup("a");
  Frames(2);
  // The paused job holds the only slot of its group, so the second cannot start.
  EXPECT_EQ(second->State(), READY);
  EXPECT_EQ(other->State(), RUNNING);
  EXPECT_THAT(TwoWalks(QNJobManager::EnumGroups()), testing::Each(ElementsAre("a", "b")));
  EXPECT_EQ(QNJobManager::CountGroup("a"), 2);

  QNJobManager::StopAll();
  Frames(4);
  // Stopping a paused job finishes it without continuing it. The second job had not started when
  // it was stopped, yet it still goes through start, leaves its wait and finishes.
  EXPECT_EQ(first->notes, "start pause finish ");
  EXPECT_EQ(second->notes, "start resumed finish ");
  EXPECT_EQ(other->notes, "start resumed finish ");
}

TEST_F(Jobs, EnteringAndLeavingAWaitTakeAPassEach) {
  const auto job = Hand([](Probe& self) { return self.WaitForSeconds(1); });
  Frames(6);  // One to enter, one to note the time, four to wait.
  EXPECT_EQ(job->notes, "start ");
  Frames(1);
  EXPECT_EQ(job->notes, "start resumed finish ");
}

TEST_F(Jobs, OnlyTheRealWaitGoesOnWhileTimeStandsStill) {
  Time::SetScale(0);
  const auto scaled = Hand([](Probe& self) { return self.WaitForSeconds(1); });
  const auto real = Hand([](Probe& self) { return self.WaitForSecondsRealtime(1); });
  // Ten frames make 2.5 real seconds, well over the wait of 1, while the scaled clock does not
  // move.
  Frames(10);
  EXPECT_EQ(scaled->State(), RUNNING);
  EXPECT_EQ(real->State(), FINISHED);
}

TEST_F(Jobs, AFailureEndsItsWholeJobAndNoOther) {
  // Finishing is called even after the start has failed, so both errors reach the log.
  struct Clumsy : QNJobManager::Job {
    void OnStart() override { throw Error("start"); }
    void OnFinish() override { throw Error("finish"); }
  };
  // With one slot for the group, the last job can run only if both failed jobs gave theirs back.
  QNJobManager::SetLimit("default", 1);
  QNJobManager::Run(std::make_shared<Clumsy>());
  // The error passes from the nested wait to the job, which skips the resumed note. Probe handles
  // it in its own hook, so it is not in the log. The return type is spelled out because a body
  // that only throws would give void.
  const auto nested = Hand([](Probe& self) { return self.WaitForCondition([]() -> bool { throw Error("burnt "); }); });
  const auto last = Hand(Forever);
  Frames(2);
  EXPECT_THAT(log.exceptions, ElementsAre("start", "finish"));
  EXPECT_EQ(nested->notes, "start burnt finish ");
  EXPECT_TRUE(nested->_exception);
  EXPECT_EQ(last->State(), RUNNING);
}

TEST_F(Jobs, ADestroyedManagerIsReplacedByAnEmptyOne) {
  Hand(Forever);
  Frames(2);
  QNJobManager::Instance()->Object().DestroyNow();
  EXPECT_EQ(QNJobManager::CountAll(), 0);
  // One start and one finish are logged, so asking an empty new manager for its count does not
  // start a scheduler.
  EXPECT_THAT(log.infos, ElementsAre("scheduler started", "scheduler finished"));
}

TEST_F(Jobs, TheMainThreadRunsAWorkersActionsInOrderWhateverTheyThrow) {
  std::string notes;
  QNMainThread::Init();
  std::thread([&] {
    // The outer action runs on the main thread and queues another, which comes after a and b but
    // still within the same frame.
    QNMainThread::Run([&] { QNMainThread::Run([&] { notes += "c"; }); });
    QNMainThread::Run([&] { notes += "a"; });
    QNMainThread::Run(nullptr);
    QNMainThread::Run([] { throw Error("burnt"); });
    QNMainThread::Run([&] { notes += "b"; });
  }).join();
  // After the join every action is queued, and the empty notes show that none ran on the worker.
  EXPECT_EQ(notes, "");
  Frames(1);
  EXPECT_EQ(notes, "abc");
  EXPECT_THAT(log.exceptions, ElementsAre("burnt"));
}

TEST_F(Jobs, ATimeoutFiresOnceForEachStart) {
  QNTimeout timeout;
  timeout.Start(0.5f);
  // At 0.25 seconds the time is not up, at 0.5 it is, and after firing the timeout stays quiet
  // until it is started again.
  for (const bool expected : {false, true, false}) {
    Frames(1);
    EXPECT_EQ(timeout.CheckTimeout(), expected);
  }
  // A timeout of 0 would be due at once, so the false below comes from the cancel.
  timeout.Start(0);
  timeout.Cancel();
  EXPECT_FALSE(timeout.CheckTimeout());
}

}  // namespace
}  // namespace pomvel

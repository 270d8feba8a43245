/*
 * Implements pausing and resuming of a job, and the waits it can await, which check once per frame
 * and give up after a stop request.
 */
#include "kit/extras/clocks.h"
#include "kit/extras/jobs/qn_job_manager.h"

namespace pomvel {

void QNJobManager::Job::Pause() {
  if (_state != JobState::RUNNING) return;
  // Called before the state changes, so if it throws, the job is still running.
  OnPause();
  _state = JobState::PAUSED;
}

void QNJobManager::Job::Continue() {
  if (_state != JobState::PAUSED) return;
  OnContinue();
  _state = JobState::RUNNING;
}

Routine QNJobManager::Job::Run() { co_await NextFrame{}; }

Routine QNJobManager::Job::WaitForSeconds(float timeInSec) { return WaitOnClock(ScaledTime, timeInSec); }

Routine QNJobManager::Job::WaitForSecondsRealtime(float timeInSec) { return WaitOnClock(RealTime, timeInSec); }

Routine QNJobManager::Job::WaitForCondition(std::function<bool()> condition) {
  while (!ShouldTerminate && condition && !condition()) co_await NextFrame{};
}

Routine QNJobManager::Job::WaitOnClock(float (*clock)(), float timeInSec) {
  // Time is measured from the first step of the wait, not from the call that created it.
  const float start = clock();
  while (!ShouldTerminate && timeInSec > clock() - start) co_await NextFrame{};
}

}  // namespace pomvel

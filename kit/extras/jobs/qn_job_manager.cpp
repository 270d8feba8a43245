/*
 * Keeps the list of jobs on one hidden scene object and drives it from a routine that wakes once
 * per frame. `Visit` takes an entry through starting, stepping and finishing, and the top of the
 * entry's stack of routines is the one that advances. A finished entry is only marked at first and
 * leaves the list in the sweep after all visits, so that indices hold during a pass. `StartJob`
 * and `FinishJob` keep the count per group between them and must stay paired, or limits would
 * drift.
 */
#include "kit/extras/jobs/qn_job_manager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/scope_exit.h"

namespace pomvel {

Ref<QNJobManager> QNJobManager::Instance() {
  if (!_instance) {
    SceneObject& object = SceneObject::Create("JobManager");
    object.KeepAcrossLoads();
    object.Hide();
    _instance = object.Add<QNJobManager>();
  }
  return _instance;
}

void QNJobManager::Run(std::shared_ptr<Job> job, std::string groupName) {
  if (!job) throw ArgumentError("job");
  // Entries are allocated one by one so that their addresses survive growth of the list: a job may
  // call this while `Visit` holds a reference to its entry.
  ActiveJob& entry = *Instance()->_jobs.emplace_back(std::make_unique<ActiveJob>());
  entry.job = std::move(job);
  entry.groupName = std::move(groupName);
}

void QNJobManager::PauseAll() {
  for (const auto& job : EnumJobs()) job->Pause();
}

void QNJobManager::ContinueAll() {
  for (const auto& job : EnumJobs()) job->Continue();
}

void QNJobManager::StopAll() {
  // Reaches waiting jobs too. They are still started when there is room, but their waits then end
  // at once.
  for (const auto& job : EnumJobs()) job->Stop();
}

void QNJobManager::PauseGroup(std::string groupName) {
  for (const auto& job : EnumJobs(std::move(groupName))) job->Pause();
}

void QNJobManager::ContinueGroup(std::string groupName) {
  for (const auto& job : EnumJobs(std::move(groupName))) job->Continue();
}

void QNJobManager::StopGroup(std::string groupName) {
  for (const auto& job : EnumJobs(std::move(groupName))) job->Stop();
}

Generator<const QNJobManager::ActiveJob*> QNJobManager::EnumEntries() {
  const Ref<QNJobManager> manager = Instance();
  // The manager and the size are tested again after every resumption, because the caller may have
  // added jobs or ended the scene in between.
  for (std::size_t i = 0; manager && i < manager->_jobs.size(); ++i) co_yield manager->_jobs[i].get();
}

Generator<std::shared_ptr<QNJobManager::Job>> QNJobManager::EnumJobs() {
  return Generator<std::shared_ptr<Job>>(WalkJobs);
}

Generator<std::shared_ptr<QNJobManager::Job>> QNJobManager::EnumJobs(std::string groupName) {
  return Generator<std::shared_ptr<Job>>(WalkJobsOfGroup, std::move(groupName));
}

Generator<std::string> QNJobManager::EnumGroups() { return Generator<std::string>(WalkGroups); }

Generator<std::shared_ptr<QNJobManager::Job>> QNJobManager::WalkJobs() {
  for (const ActiveJob* entry : EnumEntries()) co_yield entry->job;
}

Generator<std::shared_ptr<QNJobManager::Job>> QNJobManager::WalkJobsOfGroup(std::string groupName) {
  for (const ActiveJob* entry : EnumEntries()) {
    if (entry->groupName == groupName) co_yield entry->job;
  }
}

Generator<std::string> QNJobManager::WalkGroups() {
  std::unordered_set<std::string> seen;
  for (const ActiveJob* entry : EnumEntries()) {
    if (seen.insert(entry->groupName).second) co_yield entry->groupName;
  }
}

int QNJobManager::GetLimit(std::string_view groupName) {
  const StringMap<int>& limits = Instance()->_concurrentlyRunningJobsPerGroupLimit;
  const auto found = limits.find(groupName);
  return found == limits.end() ? 0 : found->second;
}

void QNJobManager::SetLimit(std::string groupName, int limit) {
  // Negative limits are stored as 0, the value that `HasRoomIn` takes for no limit.
  Instance()->_concurrentlyRunningJobsPerGroupLimit[std::move(groupName)] = std::max(limit, 0);
}

int QNJobManager::CountAll() { return static_cast<int>(Instance()->_jobs.size()); }

int QNJobManager::CountGroup(std::string_view groupName) {
  return static_cast<int>(std::ranges::count(Instance()->_jobs, groupName, &ActiveJob::groupName));
}

Routine QNJobManager::Scheduler() {
  Log::Info("scheduler started");
  // The engine stops a destroyed behaviour's routines, so the loop may never see its own end.
  const ScopeExit farewell([] { Log::Info("scheduler finished"); });
  _shouldTerminate = false;
  while (!_shouldTerminate) {
    // The count is fixed before the pass, so jobs added during it wait for the next frame. The
    // list is indexed afresh each time because adding may move its storage.
    for (std::size_t i = 0, count = _jobs.size(); i < count && !_shouldTerminate; ++i) Visit(*_jobs[i]);
    // Released only once the list is whole again: a job's destructor may hand over another.
    std::vector<std::unique_ptr<ActiveJob>> finished;
    for (auto& entry : _jobs) {
      if (entry->isFinished) finished.push_back(std::move(entry));
    }
    std::erase(_jobs, nullptr);
    // The vector lives in the routine's frame and would otherwise hold the finished jobs until the
    // next frame.
    finished.clear();
    co_await NextFrame{};
  }
}

void QNJobManager::Visit(ActiveJob& entry) {
  Job& job = *entry.job;
  try {
    // No return follows a start, so a job takes its first step in the frame that starts it.
    if (job._state == JobState::READY && HasRoomIn(entry.groupName)) StartJob(entry);
    if (entry.enumerators.empty()) return;  // Waiting, or a second entry of a job that was handed over twice.
    if (job._state == JobState::RUNNING) StepJob(entry);
    if (job._state == JobState::PAUSED && job.ShouldTerminate) FinishJob(entry);
  } catch (const std::exception& failure) {
    // Stored first, so that `OnException` can already find it in the job.
    job._exception = std::current_exception();
    Log::Guard([&] { job.OnException(failure); });
    FinishJob(entry);
  }
}

bool QNJobManager::HasRoomIn(const std::string& groupName) {
  const int limit = GetLimit(groupName);
  // With a limit of 2, a job starts beside one active job but waits beside two. Paused jobs still
  // count, as only finishing lowers the number.
  return limit == 0 || _activeJobsPerGroup[groupName] < limit;
}

void QNJobManager::StartJob(ActiveJob& entry) {
  // Counted before `OnStart`, because if that throws, `Visit` calls `FinishJob`, which takes the
  // place back.
  ++_activeJobsPerGroup[entry.groupName];
  entry.job->OnStart();
  entry.job->_state = JobState::RUNNING;
  entry.enumerators.push_back(entry.job->Run());
}

void QNJobManager::StepJob(ActiveJob& entry) {
  std::vector<Routine>& stack = entry.enumerators;
  // One routine advances per visit. When `Run` awaits a wait, the wait is pushed now and first
  // advanced in the next frame; once it ends it is popped, and `Run` goes on in the frame after
  // that.
  if (stack.back().Advance()) {
    if (Routine* nested = std::get_if<Routine>(&stack.back().Awaited())) stack.push_back(std::move(*nested));
  } else if (stack.size() > 1) {
    stack.pop_back();
  } else {
    FinishJob(entry);
  }
}

void QNJobManager::FinishJob(ActiveJob& entry) {
  // Lowered first, so a waiting job further down the list can take the place in this same pass.
  --_activeJobsPerGroup[entry.groupName];
  Log::Guard([&] { entry.job->OnFinish(); });
  entry.job->_state = JobState::FINISHED;
  // Done after `OnFinish`, which therefore runs while the routines and their locals still exist.
  entry.Unwind();
  entry.isFinished = true;
}

}  // namespace pomvel

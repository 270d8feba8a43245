#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/generator.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"

namespace pomvel {

enum class JobState { READY, RUNNING, PAUSED, FINISHED };
constexpr auto EnumNames(JobState) { return Names("READY", "RUNNING", "PAUSED", "FINISHED"); }

/// Runs jobs on the main thread, one step of each per frame, in the order they were handed over. A group may limit how
/// many of its jobs are under way at once; a paused job keeps its place. The manager makes itself at its first use and
/// outlives scene loads.
///
///     struct Bake : QNJobManager::Job {
///       Routine Run() override {
///         co_await WaitForSeconds(3);
///         if (!ShouldTerminate) Serve();
///       }
///     };
///     QNJobManager::SetLimit("ovens", 2);
///     QNJobManager::Run(std::make_shared<Bake>(), "ovens");
class QNJobManager final : public SceneBehaviour {
 public:
  /// Runs once. What `OnStart` or a routine throws ends the job; what `OnFinish` or `OnException` throws is logged.
  class Job {
   public:
    virtual ~Job() = default;

    JobState State() const { return _state; }
    void Pause();
    void Continue();
    /// Ends a paused job in the next frame. For any other it is a request, which the waits below honour.
    void Stop() { ShouldTerminate = true; }

    virtual void OnStart() {}
    virtual void OnFinish() {}
    virtual void OnPause() {}
    virtual void OnContinue() {}
    virtual void OnException(const std::exception& e) { Log::Exception(e); }
    /// Entering an awaited routine takes a frame, and so does returning from it. Awaiting anything else, `Seconds`
    /// included, takes exactly one frame.
    virtual Routine Run();

    JobState _state = JobState::READY;
    std::exception_ptr _exception;
    bool ShouldTerminate = false;

   protected:
    Routine WaitForSeconds(float timeInSec);
    Routine WaitForSecondsRealtime(float timeInSec);
    /// Does not wait without a condition.
    Routine WaitForCondition(std::function<bool()> condition);

   private:
    Routine WaitOnClock(float (*clock)(), float timeInSec);
  };

  static Ref<QNJobManager> Instance();

  /// A job handed over by another job is first considered in the next frame. Throws `ArgumentError` for null.
  static void Run(std::shared_ptr<Job> job, std::string groupName = "default");

  static void PauseAll();
  static void ContinueAll();
  static void StopAll();
  static void PauseGroup(std::string groupName);
  static void ContinueGroup(std::string groupName);
  static void StopGroup(std::string groupName);

  static Generator<std::shared_ptr<Job>> EnumJobs();
  static Generator<std::shared_ptr<Job>> EnumJobs(std::string groupName);
  /// Of the listed jobs, each name once.
  static Generator<std::string> EnumGroups();

  /// 0 means no limit, and so does anything less. Lowering a limit stops no job that has started.
  static int GetLimit(std::string_view groupName);
  static void SetLimit(std::string groupName, int limit);

  /// Waiting and paused jobs count too.
  static int CountAll();
  static int CountGroup(std::string_view groupName);

  void OnStart() override { StartRoutine(Scheduler()); }
  void OnDestroy() override { _shouldTerminate = true; }

 private:
  struct ActiveJob {
    ~ActiveJob() { Unwind(); }
    /// Innermost first, since an inner routine may refer to the locals of an outer one.
    void Unwind() {
      while (!enumerators.empty()) enumerators.pop_back();
    }

    std::shared_ptr<Job> job;
    std::vector<Routine> enumerators;
    std::string groupName;
    bool isFinished = false;
  };

  /// Safe while jobs come and go.
  static Generator<const ActiveJob*> EnumEntries();
  static Generator<std::shared_ptr<Job>> WalkJobs();
  static Generator<std::shared_ptr<Job>> WalkJobsOfGroup(std::string groupName);
  static Generator<std::string> WalkGroups();

  Routine Scheduler();
  void Visit(ActiveJob& entry);
  bool HasRoomIn(const std::string& groupName);
  void StartJob(ActiveJob& entry);
  void StepJob(ActiveJob& entry);
  void FinishJob(ActiveJob& entry);

  static inline Ref<QNJobManager> _instance;

  std::vector<std::unique_ptr<ActiveJob>> _jobs;
  bool _shouldTerminate = false;
  StringMap<int> _concurrentlyRunningJobsPerGroupLimit;
  StringMap<int> _activeJobsPerGroup;
};

}  // namespace pomvel

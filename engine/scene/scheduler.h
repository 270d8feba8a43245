#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace pomvel {

class SceneBehaviour;

/// A started routine, with the routines it is waiting for stacked on top of it. Its life ends when it does.
class RunningRoutine final : public Referable {
 public:
  RunningRoutine(const SceneBehaviour& owner, Routine routine);

  void Stop();

 private:
  friend class Scheduler;

  bool IsOver() const { return GetLife().IsOver(); }
  bool IsDue();
  /// Runs until the next wait that takes time. A nested routine is entered and left within the same step.
  void Step();
  void Unwind();

  const SceneBehaviour* owner_;
  std::vector<Routine> stack_;
  std::int64_t waitingSinceFrame_ = 0;
  double wakeTime_ = 0;
  bool isStepping_ = false;
};

/// Resumes routines and makes delayed calls, each in the order they were started. Behaviours are its only clients.
class Scheduler {
 public:
  struct DelayedCall {
    Ref<SceneBehaviour> owner;  ///< Empty once the call is cancelled or done.
    std::string name;
    std::function<void()> call;
    double dueTime;
    std::optional<double> interval;
  };

  Ref<RunningRoutine> Start(const SceneBehaviour& owner, Routine routine);
  void StopRoutines(const SceneBehaviour& owner);

  void Schedule(DelayedCall call);
  /// Without a name, all of the owner's calls.
  void CancelCalls(const SceneBehaviour& owner, std::optional<std::string_view> name);

  void ResumeDueRoutines();
  void MakeDueCalls();
  void ResumeAtEndOfFrame();

 private:
  void Resume(bool (*isReady)(RunningRoutine&));

  std::list<RunningRoutine> routines_;
  std::list<DelayedCall> calls_;
};

}  // namespace pomvel

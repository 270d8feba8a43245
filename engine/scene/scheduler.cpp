/*
 * Steps routines and makes delayed calls for behaviours, pass by pass. A routine steps at once
 * when started, then again whenever a pass finds its wait over. Stopping and cancelling only mark
 * an entry, by an ended life or an empty owner; a pass removes the marked ones at its end, so its
 * iterator stays good meanwhile.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/time.h"

namespace pomvel {
namespace {

/// Sixty frames of 1/60 s add up to a hair less than a second, and should count as one.
bool HasReached(double now, double time) { return now + 1e-7 >= time; }

/// Visits the entries that are there now. Those added on the way wait for the next time.
void ForEachPresent(auto& list, const auto& visit) {
  // Appending to a list keeps its iterators valid. A visit must not erase its own entry, because
  // the iterator steps on from it afterwards.
  auto entry = list.begin();
  for (std::size_t left = list.size(); left > 0; --left, ++entry) visit(*entry);
}

}  // namespace

RunningRoutine::RunningRoutine(const SceneBehaviour& owner, Routine routine) : owner_(&owner) {
  stack_.push_back(std::move(routine));
}

void RunningRoutine::Stop() {
  if (IsOver()) return;
  EndLife();
  // During a step the routine on top may still be executing, so its stack is left alone here and
  // `Step` unwinds it afterwards.
  if (!isStepping_) Unwind();
}

bool RunningRoutine::IsDue() {
  // A wait begun in this frame is not over within it, so even `Seconds` of 0 last until a later
  // frame.
  if (Time::Frame() == waitingSinceFrame_) return false;
  const Routine::Wait& wait = stack_.back().Awaited();
  if (std::holds_alternative<Seconds>(wait)) return HasReached(Time::Now(), wakeTime_);
  if (std::holds_alternative<RealSeconds>(wait)) return HasReached(Time::RealNow(), wakeTime_);
  return std::holds_alternative<NextFrame>(wait);
}

void RunningRoutine::Step() {
  isStepping_ = true;
  const bool succeeded = Log::Guard([this] {
    while (!IsOver() && !stack_.empty()) {
      if (!stack_.back().Advance()) {
        stack_.pop_back();
        continue;
      }
      Routine::Wait& wait = stack_.back().Awaited();
      if (Routine* nested = std::get_if<Routine>(&wait)) {
        stack_.push_back(std::move(*nested));
        continue;
      }
      waitingSinceFrame_ = Time::Frame();
      if (const auto* seconds = std::get_if<Seconds>(&wait)) wakeTime_ = Time::Now() + seconds->duration;
      if (const auto* seconds = std::get_if<RealSeconds>(&wait)) wakeTime_ = Time::RealNow() + seconds->duration;
      return;
    }
  });
  isStepping_ = false;
  // An exception ends the whole stack: outer routines get no chance to handle what an inner one
  // threw.
  if (!succeeded || stack_.empty()) EndLife();
  if (IsOver()) Unwind();
}

// Innermost first, since an inner routine may refer to the locals of an outer one.
void RunningRoutine::Unwind() {
  while (!stack_.empty()) stack_.pop_back();
}

Ref<RunningRoutine> Scheduler::Start(const SceneBehaviour& owner, Routine routine) {
  RunningRoutine& running = routines_.emplace_back(owner, std::move(routine));
  running.Step();
  return running;
}

void Scheduler::StopRoutines(const SceneBehaviour& owner) {
  ForEachPresent(routines_, [&](RunningRoutine& routine) {
    if (routine.owner_ == &owner) routine.Stop();
  });
}

void Scheduler::Schedule(DelayedCall call) { calls_.push_back(std::move(call)); }

void Scheduler::CancelCalls(const SceneBehaviour& owner, std::optional<std::string_view> name) {
  for (DelayedCall& call : calls_) {
    if (call.owner.Get() == &owner && (!name || call.name == *name)) call.owner = nullptr;
  }
}

void Scheduler::ResumeDueRoutines() {
  Resume([](RunningRoutine& routine) { return routine.IsDue(); });
}

void Scheduler::ResumeAtEndOfFrame() {
  Resume([](RunningRoutine& routine) { return std::holds_alternative<EndOfFrame>(routine.stack_.back().Awaited()); });
}

void Scheduler::Resume(bool (*isReady)(RunningRoutine&)) {
  ForEachPresent(routines_, [&](RunningRoutine& routine) {
    // The life is checked first, since a finished routine has an empty stack and `isReady` reads
    // its top.
    if (!routine.IsOver() && isReady(routine)) routine.Step();
  });
  routines_.remove_if([](const RunningRoutine& routine) { return routine.IsOver(); });
}

void Scheduler::MakeDueCalls() {
  const double now = Time::Now();
  ForEachPresent(calls_, [now](DelayedCall& call) {
    if (!call.owner || !HasReached(now, call.dueTime)) return;
    if (call.interval) {
      const double next = call.dueTime + *call.interval;
      // Counting from the due time keeps the rhythm: due at 1.0 with an interval of 0.5 and made
      // at 1.1, the call is next due at 1.5. Made as late as 2.7, it is next due at 3.2, and the
      // missed calls are dropped.
      call.dueTime = next > now ? next : now + *call.interval;
    } else {
      call.owner = nullptr;
    }
    Log::Guard(call.call);
  });
  calls_.remove_if([](const DelayedCall& call) { return !call.owner; });
}

}  // namespace pomvel

/*
 * Keeps one queue of actions behind a recursive lock, filled from any thread and emptied on the
 * instance's frame.
 */
#include "kit/extras/jobs/qn_main_thread.h"

#include <thread>
#include <utility>

namespace pomvel {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

void QNMainThread::Init() {
  if (!Instance()) Log::Error("no main-thread object found");
}

void QNMainThread::Run(std::function<void()> call) {
  if (std::this_thread::get_id() == kMainThread) Init();
  const std::scoped_lock lock(syncRoot);
  calls.push(std::move(call));
}

void QNMainThread::OnFrame() {
  const std::scoped_lock lock(syncRoot);
  while (!calls.empty()) {
    // Moved out and popped before it runs, since the action may itself call `Run`, which takes the
    // lock again and pushes onto this queue.
    const std::function<void()> call = std::move(calls.front());
    calls.pop();
    if (call) Log::Guard(call);
  }
}

void QNMainThread::OnDestroy() {
  if (Instance().Get() != this) return;
  const std::scoped_lock lock(syncRoot);
  calls = {};
}

}  // namespace pomvel

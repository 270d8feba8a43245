/*
 * Hands each line to the listeners, which enter the list on construction and leave it on
 * destruction. One mutex guards the list and the switch and stays locked while listeners run, so a
 * listener destroyed on another thread first waits for the line in progress.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace pomvel {
namespace {

std::recursive_mutex mutex;  // Recursive, because a listener may log a failure of its own.
std::vector<LogListener*> listeners;
bool isEnabled = true;

}  // namespace

bool Log::IsHeard(LogLevel level) {
  const std::scoped_lock lock(mutex);
  return isEnabled && std::ranges::any_of(listeners, [&](auto* listener) { return level >= listener->lowest_; });
}

void Log::SetEnabled(bool enabled) {
  const std::scoped_lock lock(mutex);
  isEnabled = enabled;
}

void Log::Write(const LogLine& line) {
  const std::scoped_lock lock(mutex);
  if (!isEnabled) return;
  // `hear_` must not create or destroy listeners, since that would change the list under this
  // loop.
  for (LogListener* listener : listeners) {
    if (line.level >= listener->lowest_) listener->hear_(line);
  }
}

LogListener::LogListener(LogLevel lowest, std::function<void(const LogLine&)> hear)
    : lowest_(lowest), hear_(std::move(hear)) {
  const std::scoped_lock lock(mutex);
  listeners.push_back(this);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(mutex);
  std::erase(listeners, this);
}

}  // namespace pomvel

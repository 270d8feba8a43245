/*
 * Keeps a mutex-guarded stack of live PerGame values and empties it latest first.
 */
#include "engine/base/per_game.h"

#include <mutex>
#include <vector>

namespace pomvel {
namespace {

std::mutex mutex;
std::vector<PerGameBase*> inUse;

PerGameBase* TakeLatest() {
  const std::scoped_lock lock(mutex);
  if (inUse.empty()) return nullptr;
  PerGameBase* latest = inUse.back();
  inUse.pop_back();
  return latest;
}

}  // namespace

void PerGameBase::ResetWithTheGame() {
  const std::scoped_lock lock(mutex);
  inUse.push_back(this);
}

// Reset runs without the lock, so a destructor may register a further value, which this loop then
// takes too.
void ResetPerGameValues() {
  while (PerGameBase* value = TakeLatest()) value->Reset();
}

}  // namespace pomvel

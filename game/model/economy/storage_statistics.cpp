/*
 * Adds up income and spending per resource in separate sums, and turns both into per-second rates
 * whenever a booking or `CheckBin` finds that the bin has run out.
 */
#include "game/model/economy/storage_statistics.h"

#include <algorithm>
#include <cmath>

#include "game/model/config/wf_config.h"

namespace pomvel::game {

void StorageStatistics::Inc(std::string_view resourceId, double amount, double currentTime) {
  CheckBin(currentTime);
  Flow& flow = flows_[resourceId];
  (amount > 0 ? flow.inc : flow.dec) += amount;
}

void StorageStatistics::CheckBin(double currentTime) {
  const double binLength = WFConfig::Instance().Global.statsBinTimeout;
  const double elapsed = currentTime - lastBinClearTime;
  if (!(elapsed > binLength && binLength > 0)) return;

  // Naming only the rates resets both sums to 0 for the next bin. With bins of 10 s, a sum of 50
  // gives 5 per second even if 25 s have passed; the boundary then moves from 0 to 20.
  for (auto& [id, flow] : flows_) flow = {.incPerSec = flow.inc / binLength, .decPerSec = flow.dec / binLength};
  // On to the last boundary that lies before now.
  lastBinClearTime += binLength * std::max(1.0, std::ceil(elapsed / binLength) - 1);
}

double StorageStatistics::GetIncPerSec(std::string_view resourceId) const {
  const Flow* flow = flows_.TryGet(resourceId);
  return flow ? flow->incPerSec : 0;
}

double StorageStatistics::GetDecPerSec(std::string_view resourceId) const {
  const Flow* flow = flows_.TryGet(resourceId);
  return flow ? flow->decPerSec : 0;
}

}  // namespace pomvel::game

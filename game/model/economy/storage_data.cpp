/*
 * Keeps a stock of resources: amounts change by being set or by signed increments, and increments
 * also feed the flow statistics unless told not to. Paying takes two calls, first `HasAtLeast` and
 * then `Inc` with a negative amount, which does not repeat the check. Two counters, one for writes
 * and one for wholesale replacement, let a watcher notice changes before it reads contents and
 * rates.
 */
#include "game/model/economy/storage_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/model/config/wf_config.h"
#include "game/model/economy/wf_utils.h"
#include "kit/core/qn_log.h"

namespace pomvel::game {
namespace {

/// Halves go to the even neighbour.
double RoundToFourPlaces(double amount) {
  constexpr double kScale = 1e4;
  // From 2 to the power of 53, about 9e15, a double has no fraction left to round, and scaling
  // amounts near the largest double would overflow to infinity.
  constexpr double kAlwaysWhole = 1e16;
  return std::abs(amount) < kAlwaysWhole ? std::nearbyint(amount * kScale) / kScale : amount;
}

}  // namespace

void StorageData::Set(std::string_view resourceId, double amount) {
  _resourceIdAmountMap[resourceId] = amount;
  ++version_;
}

void StorageData::Set(const Amounts& resources) {
  Restore(resources);
  version_ += resources.size();
}

double StorageData::Inc(double gameTime, std::string_view resourceId, double amount, bool ignoreStats) {
  if (std::isnan(amount)) amount = 0;  // One faulty formula must not wipe out all that is held.
  if (!ignoreStats) _stats.Inc(resourceId, amount, gameTime);
  double& held = _resourceIdAmountMap[resourceId];
  if (*IsPrinting && amount != 0) QNLog::Print("inc", resourceId, held, "+", amount, "=", held + amount);
  ++version_;
  constexpr double kLargest = std::numeric_limits<double>::max();  // Nothing could ever be taken from infinity.
  // Paying 5.00003 from a stock of 5 passes `HasAtLeast`, as both round to 5, and would leave
  // -0.00003; the clamp makes that 0.
  return held = std::clamp(held + amount, isTally_ ? -kLargest : 0.0, kLargest);
}

void StorageData::Inc(double gameTime, const Amounts& resources, double multiplier) {
  // The statistics take the product as it is, so it stops at the largest number before they see it.
  for (const auto& [id, amount] : resources) Inc(gameTime, id, WFUtils::StopAtLargest(amount * multiplier), false);
}

bool StorageData::HasAtLeast(const Amounts& resources) const {
  return std::ranges::none_of(resources, [&](const auto& required) {
    return RoundToFourPlaces(Get(required.first)) < RoundToFourPlaces(required.second);
  });
}

double StorageData::AmountSum() const {
  double sum = 0;
  for (const auto& [id, amount] : _resourceIdAmountMap) sum += amount;
  return sum;
}

std::string StorageData::FirstNonEmptyResourceId() const {
  for (const auto& [id, amount] : _resourceIdAmountMap) {
    if (amount > 0) return id;
  }
  return {};
}

Ref<const GlobalConfig::Resource> StorageData::FirstNonEmptyResource() const {
  return WFConfig::Instance().Global.resources.TryGet(FirstNonEmptyResourceId());
}

// Runs lazily over the live map, so the storage must outlive the generator and must not gain or
// lose entries in between.
Generator<QNTuple<std::string, double>> StorageData::EnumAll() const {
  for (const auto& [id, amount] : _resourceIdAmountMap) {
    const QNTuple entry{id, amount};  // Named, because g++ 12 mishandles an aggregate made in a co_yield.
    co_yield entry;
  }
}

StorageData StorageData::CloneAmounts() const {
  StorageData clone(ZeroRes);
  clone.Restore(_resourceIdAmountMap);
  clone.SetStorageVersion(1);
  clone.isTally_ = true;
  return clone;
}

void StorageData::ReadStorageContent(Amounts& content) const {
  for (const auto& [id, amount] : _resourceIdAmountMap) content[id] = amount;
  ListAlso(content, ZeroRes);
}

// An id without recorded flow gets rates of 0. Reading does not finish a bin, so the rates stand
// still until the next booking or `CheckStats`.
void StorageData::ReadStorageStats(Amounts& incPerSec, Amounts& decPerSec) const {
  for (const auto& [id, amount] : _resourceIdAmountMap) {
    incPerSec[id] = _stats.GetIncPerSec(id);
    decPerSec[id] = _stats.GetDecPerSec(id);
  }
}

Amounts& ListAlso(Amounts& resMap, const std::vector<std::string>& zeroRes) {
  for (const std::string& id : zeroRes) resMap.try_emplace(id, 0);
  return resMap;
}

}  // namespace pomvel::game

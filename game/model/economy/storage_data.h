#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/generator.h"
#include "engine/base/per_game.h"
#include "engine/base/ref.h"
#include "game/model/config/amounts.h"
#include "game/model/config/global_config.h"
#include "game/model/economy/storage_statistics.h"
#include "kit/core/qn_tuple.h"

namespace pomvel::game {

/// A storage as a screen watches it.
class IStorage {
 public:
  /// Writes every amount into `content`, then a 0 for each always-listed resource that `content` lacks.
  virtual void ReadStorageContent(Amounts& content) const = 0;
  /// Writes the rates of every resource held.
  virtual void ReadStorageStats(Amounts& incPerSec, Amounts& decPerSec) const = 0;
  /// Moves with every write of an amount, but not with clearing or loading.
  virtual int StorageVersion() const = 0;
  /// Moves whenever the whole content is cleared or replaced.
  virtual int ResetCount() const = 0;

 protected:
  ~IStorage() = default;
};

/// Amounts by resource id, in the order they were first written. Whoever pays asks `HasAtLeast` first, and then adds a
/// negative amount. An amount stays finite, and never goes below 0: no price, reward or formula of a document can
/// put a stock into debt, nor can the rounding of `HasAtLeast`.
class StorageData final : public IStorage, public Referable {
 public:
  /// Whether increments are traced.
  static inline PerGame<bool> IsPrinting;

  /// The resources that are listed even when there are none.
  std::vector<std::string> ZeroRes;

  explicit StorageData(std::vector<std::string> zeroRes = {}) : ZeroRes(std::move(zeroRes)) {}

  double Get(std::string_view resourceId) const {
    const double* amount = _resourceIdAmountMap.TryGet(resourceId);
    return amount ? *amount : 0;
  }
  void Set(std::string_view resourceId, double amount);
  /// Replaces everything.
  void Set(const Amounts& resources);
  /// Returns the new amount.
  double Inc(double gameTime, std::string_view resourceId, double amount, bool ignoreStats);
  void Inc(double gameTime, const Amounts& resources, double multiplier);
  void Clear() { Restore({}); }
  /// Replaces everything by what a save holds.
  void Restore(Amounts amounts) {
    _resourceIdAmountMap = std::move(amounts);
    ++resets_;
  }

  /// Compares to four decimal places.
  bool HasAtLeast(const Amounts& resources) const;
  double AmountSum() const;
  /// Empty when no amount is above 0.
  std::string FirstNonEmptyResourceId() const;
  Ref<const GlobalConfig::Resource> FirstNonEmptyResource() const;

  const Amounts& GetAll() const { return _resourceIdAmountMap; }
  Generator<QNTuple<std::string, double>> EnumAll() const;
  /// The same amounts, without their history, as a tally: it serves to work out changes, so it may go below 0.
  StorageData CloneAmounts() const;

  void CheckStats(double currentTime) { _stats.CheckBin(currentTime); }

  void ReadStorageContent(Amounts& content) const override;
  void ReadStorageStats(Amounts& incPerSec, Amounts& decPerSec) const override;
  int StorageVersion() const override { return static_cast<int>(version_); }
  int ResetCount() const override { return resets_; }
  void SetStorageVersion(int version) { version_ = version; }

 private:
  Amounts _resourceIdAmountMap;
  StorageStatistics _stats;
  unsigned version_ = 0;  // May wrap round.
  int resets_ = 0;
  bool isTally_ = false;
};

/// Adds a 0 for each id of `zeroRes` that `resMap` lacks.
Amounts& ListAlso(Amounts& resMap, const std::vector<std::string>& zeroRes);

}  // namespace pomvel::game

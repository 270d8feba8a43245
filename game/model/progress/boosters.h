#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/persist.h"
#include "game/model/config/progress_config.h"
#include "game/model/time/simulation_object.h"

namespace pomvel::game {

/// What a screen sees of the boosters.
class IBoosters {
 public:
  template <class T>
  using ById = OrderedMap<std::string, T>;

  /// Writes an entry for every configured booster into each map.
  virtual void ReadBoosters(ById<double>& activeUntil, ById<bool>& canActivate, ById<bool>& canExtend,
                            ById<double>& nextFreeTime, ById<int>& charges, ById<double>& activatedAt) = 0;
  /// Moves with every change.
  virtual int BoostersVersion() const = 0;

 protected:
  ~IBoosters() = default;
};

/// The level's boosters and its time warp. A booster acts by switching a register while it runs, so what it does is up
/// to the formulas. Times are game times. An id that the level does not configure throws `KeyNotFoundError`.
class Boosters final : public SimulationObject, public IBoosters, public Persist::Manager<"Boosters"> {
 public:
  struct BoosterData {
    /// 0 when it has never run, or ended before the clock was last moved.
    double activeUntil = 0;
    double activatedAt = 0;
    int charges = 0;
    /// Of the last free charge, or of the moment the wait for the next one began. Moving the clock back may take it
    /// to 0 or below, so whether there is one at all is `HasLastFreeTime`.
    double lastFreeTime = 0;
    int videoChargesToday = 0;
    /// The local day of the year that `videoChargesToday` counts.
    int videoDayToday = 0;
    /// Whether `lastFreeTime` holds a time. Unset in a new record and in older saves, where a time above 0 is one;
    /// moving the clock sets it first, since the move may take the time to 0 or below.
    std::optional<bool> hasLastFreeTime;
    Ref<const BoosterConfig> config;

    bool IsActiveAt(double gameTime) const { return activeUntil > 0 && gameTime <= activeUntil; }
    bool HasLastFreeTime() const { return hasLastFreeTime.value_or(lastFreeTime > 0); }
    void SetLastFreeTime(double gameTime) {
      lastFreeTime = gameTime;
      hasLastFreeTime = true;
    }

    void Fields(auto& field) {
      field("activeUntil", activeUntil);
      field("activatedAt", activatedAt);
      field("charges", charges);
      field("lastFreeTime", lastFreeTime);
      field("videoChargesToday", videoChargesToday);
      field("videoDayToday", videoDayToday);
      field("hasLastFreeTime", hasLastFreeTime);
    }
  };

  struct TimewarpBoosterData {
    bool isUnlocked = false;
    double nextAvailable = 0;

    void Fields(auto& field) {
      field("isUnlocked", isUnlocked);
      field("nextAvailable", nextAvailable);
    }
  };

  struct Data {
    std::optional<std::vector<std::string>> boosterMapKeys;
    std::optional<std::vector<BoosterData>> boosterMapValues;
    std::optional<TimewarpBoosterData> timewarpBooster;
    /// The change counter as the record was made. It is not stored.
    int Version = 0;

    void Fields(auto& field) {
      field("boosterMapKeys", boosterMapKeys);
      field("boosterMapValues", boosterMapValues);
      field("timewarpBooster", timewarpBooster);
    }
  };

  /// Brings the records in line with the current level: one for each of its boosters, and no other.
  void EnsureBoosterMap(bool force);
  BoosterData& GetOrCreateBooster(std::string_view id);

  void ReadBoosters(ById<double>& activeUntil, ById<bool>& canActivate, ById<bool>& canExtend,
                    ById<double>& nextFreeTime, ById<int>& charges, ById<double>& activatedAt) override;
  int BoostersVersion() const override { return version; }
  bool CanExtend(std::string_view id, const BoosterData& data);
  bool CanActivate(std::string_view id, const BoosterData& data) const;
  /// 0 for a booster without free charges.
  double CalcNextFreeTime(std::string_view id, const BoosterData& data) const;
  double GetActiveUntil(std::string_view id) { return GetOrCreateBooster(id).activeUntil; }
  double GetTimeUntilBoosterExpires(std::string_view boosterId, double gameTime) {
    return GetActiveUntil(boosterId) - gameTime;
  }
  /// Of those that run, shortest first.
  std::vector<double> TimeUntilBoostersExpire(double gameTime);

  /// What a video or premium currency buys: more time, or one more charge.
  void ExtendBooster(double gameTime, const std::string& id);
  /// Spends a charge or pays the cost. Without either it does nothing.
  void ActivateBooster(double gameTime, const std::string& id);
  /// Lets a running booster outlast a fast forward of `extendTime`.
  void ExtendBoosterIfActive(std::string_view id, double gameTime, double extendTime);

  /// Nothing unless this is the node that the level names for it.
  void UnlockTimewarpBooster(std::string_view nodeName);
  bool IsTimewarpUnlocked() const { return timewarpBooster.isUnlocked; }
  bool CanUseTimewarpBooster(double gameTime) const {
    return timewarpBooster.isUnlocked && timewarpBooster.nextAvailable <= gameTime;
  }
  double GetNextTimewarpBooster(double gameTime) const { return timewarpBooster.nextAvailable - gameTime; }
  void IncTimewarpBoosterUsed(double gameTime, float slotDuration) {
    timewarpBooster.nextAvailable = gameTime + slotDuration;
  }
  /// The shared registers, with the tech tree's bonuses on that booster's duration.
  NamedRegisters& GetVariables(std::string_view boosterType);

  /// Sets each booster's register, and returns when the first of those that run will end.
  std::optional<double> FillBoosterVariables(double gameTime, NamedRegisters& variables);
  /// Half a second later, lets the booster run until the game time `maxDuration`.
  Routine BoosterInSeconds(std::string id);

  void ResetSimulationTimeTo(double oldGameTime, double newGameTime) override;
  std::optional<double> Simulate(double gameTime, bool isSilent) override;

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override { EnsureBoosterMap(true); }

  void OnStart() override;
  void OnFrame() override { SimulateThisFrame(); }

 private:
  const Amounts& CostOf(const BoosterConfig& config);

  int version = 0;
  Amounts tmpDict;
  OrderedMap<std::string, BoosterData> boosterMap;
  /// The level that the records are linked to.
  Ref<const ConfigRecord> linkedLevel_;
  TimewarpBoosterData timewarpBooster;
  int _idxTimeWarpBonusDurationRel = 0;
  int _idxTimeWarpBonusDurationAbs = 0;
};

}  // namespace pomvel::game

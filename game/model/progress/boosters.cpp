/*
 * Runs the boosters, which switch a variable between an "on" and an "off" value for a limited
 * time. The limit type decides how one is gained: by extending it up to a longest duration, by
 * collecting charges and spending them, or by paying a cost. `Simulate` hands out free charges and
 * writes the variables into the shared registers, where formulas read them. The map of boosters
 * follows the current level: `EnsureBoosterMap` links it on demand, and has to run before a
 * booster's config is used. `version` rises with changes to the boosters.
 */
#include "game/model/progress/boosters.h"

#include <algorithm>
#include <iterator>

#include "engine/base/format.h"
#include "game/app/game_event_tracker.h"
#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/config/variables.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/tech_tree.h"
#include "game/model/time/game_time.h"
#include "services/analytics/engine_analytics.h"
#include "services/records/json.h"

namespace pomvel::game {
namespace {

using LimitType = BoosterConfig::LimitType;

/// A booster that is within this many seconds of its longest duration is not worth extending.
constexpr double kSmallestExtension = 5;

double Now() { return Global::Instance()->GameTime->CurrentTime; }

const BoosterConfig& ConfigOf(std::string_view id) { return SimulationObject::levelConfig().boosters.at(id); }

/// Adds one duration to the period that is running, or begins a new one. Returns whether it began one.
bool Prolong(Boosters::BoosterData& booster, double gameTime) {
  const bool hadEnded = booster.activeUntil < gameTime;
  // The idle time must not count against the new period. With a duration of 60 at time 100, a
  // booster that ended at 40 now runs from 100 to 160, while one that runs until 130 goes on to
  // 190 and keeps its start.
  if (hadEnded) booster.activatedAt = booster.activeUntil = gameTime;
  booster.activeUntil += booster.config->duration;
  return hadEnded;
}

void Track(const std::string& event, const std::string& id) {
  if (!event.empty()) EngineAnalytics::CustomEvent(event, {{"id", id}});
}

}  // namespace

// `GetVariables` writes to these two registers, so this has to run before it.
void Boosters::OnStart() {
  _idxTimeWarpBonusDurationRel = NamedRegisters::RegisterName("timeWarpBonusDurationRel");
  _idxTimeWarpBonusDurationAbs = NamedRegisters::RegisterName("timeWarpBonusDurationAbs");
}

void Boosters::EnsureBoosterMap(bool force) {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level || (!force && linkedLevel_.Get() == level.Get())) return;
  // Set before the loop below, because `GetOrCreateBooster` calls back into this method. It then
  // finds the level linked and returns, instead of recursing without end.
  linkedLevel_ = level;

  // Boosters that the level does not have are dropped, so that the ones left can all be given a
  // config.
  for (auto entry = boosterMap.begin(); entry != boosterMap.end();) {
    entry = level->boosters.contains(entry->first) ? std::next(entry) : boosterMap.erase(entry);
  }
  for (const auto& [id, config] : level->boosters) GetOrCreateBooster(id);
}

Boosters::BoosterData& Boosters::GetOrCreateBooster(std::string_view id) {
  EnsureBoosterMap(false);
  // The id must be one of the current level's boosters.
  const BoosterConfig& config = ConfigOf(id);
  const auto [entry, isNew] = boosterMap.try_emplace(id);
  BoosterData& booster = entry->second;
  booster.config = config;
  // The opening gift of time and charges goes only to a new entry. One that was loaded has had its
  // turn.
  if (isNew && config.initialDuration > 0) {
    booster.activatedAt = Now();
    booster.activeUntil = Now() + config.initialDuration;
  }
  if (isNew) booster.charges = std::max(0, config.initialCharges);
  return booster;
}

void Boosters::ReadBoosters(ById<double>& activeUntil, ById<bool>& canActivate, ById<bool>& canExtend,
                            ById<double>& nextFreeTime, ById<int>& charges, ById<double>& activatedAt) {
  for (const auto& [id, config] : levelConfig().boosters) {
    const BoosterData& booster = GetOrCreateBooster(id);
    activeUntil[id] = booster.activeUntil;
    canActivate[id] = CanActivate(id, booster);
    canExtend[id] = CanExtend(id, booster);
    nextFreeTime[id] = CalcNextFreeTime(id, booster);
    charges[id] = booster.charges;
    activatedAt[id] = booster.activatedAt;
  }
}

bool Boosters::CanExtend(std::string_view id, const BoosterData& data) {
  const BoosterConfig& config = ConfigOf(id);
  switch (config.limitType) {
    // An ended booster counts as having 0 seconds left, however long ago it ended. With a longest
    // duration of 3600, it can be extended at 3595 seconds left but not at 3596.
    case LimitType::DURATION: return std::max(0.0, data.activeUntil - Now()) <= config.maxDuration - kSmallestExtension;
    case LimitType::CHARGES:
      // The count belongs to the day stored with it, so on another day it does not hold anything
      // back.
      return !config.hasVideoChargesLimit || data.videoDayToday != GameTime::GetDayOfYear() ||
             data.videoChargesToday < config.maxVideoChargesPerDay;
    // Here the question is whether the price is in stock. `ActivateBooster` is what takes the
    // payment and adds the time.
    default: return Global::Instance()->MetaStorage->HasAtLeast(CostOf(config));
  }
}

// Speaks only of boosters that spend charges. For one with a price, `CanExtend` gives the answer.
bool Boosters::CanActivate(std::string_view id, const BoosterData& data) const {
  return ConfigOf(id).limitType == LimitType::CHARGES && data.charges > 0;
}

double Boosters::CalcNextFreeTime(std::string_view id, const BoosterData& data) const {
  const double interval = ConfigOf(id).freeChargeEachSeconds;
  if (interval <= 0) return 0;
  // With an interval of 300 and the last free charge at 1000, this is 1300. Without a last one it
  // is counted from now, and so moves along with the clock.
  return (data.HasLastFreeTime() ? data.lastFreeTime : Now()) + interval;
}

std::vector<double> Boosters::TimeUntilBoostersExpire(double gameTime) {
  EnsureBoosterMap(false);
  std::vector<double> remaining;
  for (const auto& [id, booster] : boosterMap) {
    if (booster.activeUntil > gameTime) remaining.push_back(booster.activeUntil - gameTime);
  }
  // Soonest first. The ids are not kept, so a caller cannot tell which booster a time belongs to.
  std::ranges::sort(remaining);
  return remaining;
}

// Does not ask `CanExtend`, so the daily limit has to be checked before the call.
void Boosters::ExtendBooster(double gameTime, const std::string& id) {
  BoosterData& booster = GetOrCreateBooster(id);
  const BoosterConfig& config = *booster.config;
  ++version;

  if (config.limitType == LimitType::DURATION) {
    Prolong(booster, gameTime);
    // The time left is cut to the longest duration, and the start moves to now so that the period
    // is exactly that long. With a maximum of 100 and a duration of 60, a booster with 70 left at
    // time 1000 would get 130, and runs from 1000 to 1100 instead.
    if (booster.activeUntil - gameTime > config.maxDuration) {
      booster.activatedAt = gameTime;
      booster.activeUntil = gameTime + config.maxDuration;
    }
  } else if (config.limitType == LimitType::CHARGES) {
    const int today = GameTime::GetDayOfYear();
    // The first one of another day starts the count again at 1.
    booster.videoChargesToday = booster.videoDayToday == today ? booster.videoChargesToday + 1 : 1;
    booster.videoDayToday = today;
    ++booster.charges;
  }
  Track(config.trackingExtend, id);
}

void Boosters::ActivateBooster(double gameTime, const std::string& id) {
  const Global& global = *Global::Instance();
  BoosterData& booster = GetOrCreateBooster(id);
  const BoosterConfig& config = *booster.config;

  if (config.limitType == LimitType::COST) {
    const Amounts& cost = CostOf(config);
    // Leaving here, or below without a charge, changes nothing and reports nothing.
    if (!global.MetaStorage->HasAtLeast(cost)) return;
    global.MetaStorage->Inc(Now(), cost, -1);
    const bool isNewPeriod = Prolong(booster, gameTime);
    Log::Info(Format("ActivateBooster {0} 1: {1}", isNewPeriod ? "If" : "Else", booster.activeUntil));
  } else if (config.limitType == LimitType::CHARGES) {
    if (booster.charges <= 0) return;
    // Nothing accrued while the charges were full, so the wait for the next one begins now.
    if (booster.charges >= config.maxChargesFromIdle) booster.SetLastFreeTime(gameTime);
    // Only after the test above, which needs the count before spending. With a maximum of 3, going
    // from 3 to 2 starts the wait, while going from 2 to 1 leaves the running wait alone.
    --booster.charges;
    Prolong(booster, gameTime);
  }
  ++version;
  Track(config.trackingActivate, id);
  global.EventTracker->TrackEvent(GameEvent::BOOSTER_ACTIVATE, id, config.duration);
}

void Boosters::ExtendBoosterIfActive(std::string_view id, double gameTime, double extendTime) {
  ++version;
  BoosterData& booster = GetOrCreateBooster(id);
  // An ended booster is not revived. The added time is not cut to the longest duration, unlike in
  // `ExtendBooster`.
  if (booster.config->limitType != LimitType::DURATION || booster.activeUntil <= gameTime) return;
  booster.activeUntil += extendTime;
  Log::Info(Format("ExtendBooster If 1: {0}", booster.activeUntil));
}

const Amounts& Boosters::CostOf(const BoosterConfig& config) {
  // The amounts are worked out into the one `tmpDict`, so use them before the next call, which
  // overwrites them.
  return DynamicNumber::EvalDict(config.cost, Global::Instance()->Variables->Vars, tmpDict);
}

void Boosters::UnlockTimewarpBooster(std::string_view nodeName) {
  if (nodeName == levelConfig().timewarpUnlockNode) timewarpBooster.isUnlocked = true;
}

// Puts the bonuses for one booster type into the shared registers. A call for another type
// replaces them, so evaluate the formula first.
NamedRegisters& Boosters::GetVariables(std::string_view boosterType) {
  constexpr auto kBonus = TechTree::TechTreeEntryType::BOOSTER_DURATION;
  const Global& global = *Global::Instance();
  NamedRegisters& registers = global.Variables->Vars;
  registers.Set(_idxTimeWarpBonusDurationRel, global.TechTree->GetBonus(kBonus, boosterType, false));
  registers.Set(_idxTimeWarpBonusDurationAbs, global.TechTree->GetBonus(kBonus, boosterType, true));
  return registers;
}

std::optional<double> Boosters::FillBoosterVariables(double gameTime, NamedRegisters& variables) {
  EnsureBoosterMap(false);
  std::optional<double> firstEnd;
  for (const auto& [id, booster] : boosterMap) {
    const BoosterConfig& config = *booster.config;
    // The register is looked up once and remembered in the config, as this runs with each
    // simulation step.
    if (!config.idx_variable) config.idx_variable = NamedRegisters::RegisterName(config.variable);
    const bool isActive = booster.IsActiveAt(gameTime);
    // The "off" value has to be written too, or an ended booster would keep its effect.
    variables.Set(*config.idx_variable, isActive ? config.variable_on : config.variable_off);
    // Keeps the earliest end: of boosters that run until 500 and 300, it is 300. It stays empty
    // when none is active.
    if (isActive) firstEnd = std::min(booster.activeUntil, firstEnd.value_or(booster.activeUntil));
  }
  return firstEnd;
}

// The id is taken by value, because the routine goes on after the wait, when the caller's string
// may be gone.
Routine Boosters::BoosterInSeconds(std::string id) {
  co_await Seconds{0.5};
  BoosterData& booster = GetOrCreateBooster(id);
  booster.activeUntil = booster.config->maxDuration;
  Log::Info(Format("ActivateBooster In Seconds: {0}||{1}", booster.activeUntil, booster.config->maxDuration));
}

void Boosters::ResetSimulationTimeTo(double oldGameTime, double newGameTime) {
  const double shift = newGameTime - oldGameTime;
  for (auto& [id, booster] : boosterMap) {
    const double remaining = booster.activeUntil - oldGameTime;
    // The time left survives the move: at 1000 with an end at 1300, a clock set to 0 gives an end
    // at 300. Ended boosters get 0 rather than a shifted time.
    booster.activeUntil = remaining > 0 ? newGameTime + remaining : 0;
    booster.activatedAt += shift;
    // Taken before the shift on the next line, so that the answer is about the time as it was
    // recorded.
    booster.hasLastFreeTime = booster.HasLastFreeTime();
    booster.lastFreeTime += shift;
  }
  timewarpBooster.nextAvailable += shift;
  ++version;
}

std::optional<double> Boosters::Simulate(double gameTime, bool /*isSilent*/) {
  EnsureBoosterMap(false);
  for (auto& [id, booster] : boosterMap) {
    const BoosterConfig& config = *booster.config;
    // A booster at or above this maximum gains nothing by waiting, though `ExtendBooster` may
    // still add charges beyond it.
    if (config.freeChargeEachSeconds <= 0 || booster.charges >= config.maxChargesFromIdle) continue;
    // With an interval of 300 and the last charge at 1000, the next comes at 1300. Without a last
    // time it comes at once. A step gives one charge at most, and the next wait counts from this
    // step.
    if (booster.HasLastFreeTime() && gameTime - booster.lastFreeTime < config.freeChargeEachSeconds) continue;
    ++booster.charges;
    booster.SetLastFreeTime(gameTime);
    ++version;
  }
  return FillBoosterVariables(gameTime, Global::Instance()->Variables->Vars);
}

std::string Boosters::Serialize() {
  // Brings the map in line with the current level first, so that boosters of another level are not
  // saved.
  EnsureBoosterMap(false);
  Data data;
  Persist::DictUnZip(boosterMap, data.boosterMapKeys, data.boosterMapValues);
  data.timewarpBooster = timewarpBooster;
  data.Version = version;
  return ToJson(data);
}

void Boosters::Deserialize(const std::string& data) {
  // Moving the clock back to 0 leaves the past below it.
  constexpr SavedRange kStamp{"booster's time", -kSavedTime.highest, kSavedTime.highest};
  const auto record = FromJson<Data>(data, GetPersistId());
  // Forgetting the level makes the next `EnsureBoosterMap` link the loaded entries to their
  // configs, even if the level is still the same.
  linkedLevel_ = nullptr;
  boosterMap = Persist::DictZip(record.boosterMapKeys, record.boosterMapValues);
  timewarpBooster = record.timewarpBooster.value_or(TimewarpBoosterData{});
  for (const auto& [id, booster] : boosterMap) {
    Persist::CheckCount(booster.charges);
    Persist::CheckCount(booster.videoChargesToday);
    for (const double time : {booster.activeUntil, booster.activatedAt, booster.lastFreeTime}) kStamp.Check(time);
  }
  kStamp.Check(timewarpBooster.nextAvailable);
}

}  // namespace pomvel::game

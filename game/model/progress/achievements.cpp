/*
 * Measures the total produced of a resource against the goals of its achievements, and turns era
 * points into a calendar year. A "produced" message leads to a check of the achievements for that
 * resource; one that reaches its goal is finished and gets its automatic reward at once, while its
 * main reward waits until it is collected, which raises the level and sets the next goal. Formulas
 * read the level from registers shared with the rest of the game, so it has to be set right before
 * they are evaluated. Loaded entries have no config until `FinishDeserialization` links them to
 * the level.
 */
#include "game/model/progress/achievements.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/config/level_reach.h"
#include "game/model/config/variables.h"
#include "game/model/economy/storage.h"
#include "game/model/time/game_time.h"
#include "kit/core/qn_messenger.h"
#include "services/records/json.h"

namespace pomvel::game {
namespace {

constexpr int kYearWithoutEras = 1800;
constexpr std::string_view kEraProgress = "updateEraProgress";
constexpr std::string_view kStateUpdated = "achievementStateUpdated";
constexpr std::string_view kUpdated = "achievementUpdated";

double Produced(std::string_view resourceId) { return Global::Instance()->TotalProduction->Get(resourceId); }

/// Each era takes its share of the points, and runs from its first year to its last as that share fills.
int YearAt(double points, const OrderedMap<std::string, EraConfig>& eras) {
  int year = kYearWithoutEras;
  // Points are used up era by era. With 100 points for 1800 to 1850 and 200 points for 1850 to
  // 1900, a total of 200 fills the first era and leaves 100, half of the second, so the year is
  // 1875.
  for (const auto& [key, era] : eras) {
    // Below zero, the era before was not filled, and the year stays in it. Exactly zero goes on to
    // the first year of the next era.
    if (points < 0) break;
    // An era that asks for no points counts as filled, which also avoids dividing by zero.
    const double fraction = era.era_points_required > 0 ? std::min(1.0, points / era.era_points_required) : 1;
    const double span = static_cast<double>(era.end_year) - era.start_year;
    year = Truncate(era.start_year + std::nearbyint(fraction * span));
    points -= era.era_points_required;
  }
  return year != 0 ? year : 1;  // 0 stands for "not worked out yet", and would be worked out again without end.
}

}  // namespace

void Achievements::Init() {
  idx_level = NamedRegisters::RegisterName("level");
  AchievementMap.clear();
  EnsureAchievementMap(false, false);
  ResetData();
  // A second `Init` must not add the listener again, or each message would be handled twice.
  if (std::exchange(isListening_, true)) return;
  QNMessenger::AddListener<std::string, double>("produced", Object(),
                                                [this](const std::string& id, double) { OnProduced(id); });
}

void Achievements::EnsureAchievementMap(bool force, bool realData) {
  if (!WFConfig::Instance().CurrentLevel || (!force && !AchievementMap.empty())) return;
  for (const auto& [id, config] : levelConfig().achievements) {
    AchievementData& data = GetOrCreateAchievement(id);
    // Loaded entries keep their level and state and only gain their config here.
    data.config = config;
    if (realData && Produced(config.resourceId) > 0) UpdateAchievementState(data);
  }
}

// The result is the shared register set, not a copy: evaluate with it before anything else sets
// the level. `data.config` must not be null.
NamedRegisters& Achievements::GetVariables(const AchievementData& data, int levelAdd) const {
  NamedRegisters& registers = Global::Instance()->Variables->Vars;
  registers.Set(idx_level, data.level + levelAdd);
  registers.Set(data.config->GetVariables());
  return registers;
}

bool Achievements::UpdateAchievementState(AchievementData& data) {
  data.tmpGoal = data.config->progressGoal.Eval(GetVariables(data, 1));
  data.tmpCurrent = Produced(data.config->resourceId);
  // `IsAtTop` comes last because it is the costly test, needed only once the goal is met.
  if (data.tmpCurrent < data.tmpGoal || data.state == AchievementState::Finished || IsAtTop(data)) return false;

  // Set before paying, so that a check reached from within the payment would stop at the test
  // above.
  data.state = AchievementState::Finished;
  Pay(data.config->autoReward, data);
  UpdateEraData();
  return true;
}

void Achievements::PayoutAchievementReward(std::string_view achievementId) {
  AchievementData* data = AchievementMap.TryGet(achievementId);
  if (!data || !data->config || data->state != AchievementState::Finished) return;

  // Paid before the level rises, so that both rewards of one round are worked out with the same
  // number: 1 for an achievement at level 0.
  Pay(data->config->reward, *data);
  ++data->level;
  data->state = AchievementState::InProgress;
  // The total produced does not start again with the level, so the next goal may be met already.
  // The achievement then finishes again at once.
  UpdateAchievementState(*data);
  QNMessenger::Broadcast(kStateUpdated);
  QNMessenger::Broadcast(kUpdated);
}

int Achievements::GetFinishedAchievementsCount() const {
  return static_cast<int>(std::ranges::count_if(AchievementMap, [](const auto& entry) {
    // An entry without a config cannot be paid out, so it must not be counted as waiting.
    return entry.second.config && entry.second.state == AchievementState::Finished;
  }));
}

void Achievements::OnProduced(std::string_view resourceId) {
  for (const auto& [id, config] : levelConfig().achievements) {
    if (config.resourceId != resourceId) continue;
    AchievementData* data = AchievementMap.TryGet(id);
    if (!data) return;
    if (UpdateAchievementState(*data)) QNMessenger::Broadcast(kStateUpdated);
    QNMessenger::Broadcast(kUpdated);
  }
}

// A reward counts as produced, which is how era points reach the year.
void Achievements::Pay(const Formulas& reward, const AchievementData& data) {
  const Global& global = *Global::Instance();
  DynamicNumber::EvalDict(reward, GetVariables(data, 1), tmpDict);
  global.MetaStorage->Inc(global.GameTime->CurrentTime, tmpDict, 1);
  global.TotalProduction->Inc(global.GameTime->CurrentTime, tmpDict, 1);
}

void Achievements::SetCurrentEraLevel(int eraLevel) {
  if (eraLevel <= CurrentEraLevel) return;
  CurrentEraLevel = eraLevel;
  QNMessenger::Broadcast(kEraProgress);
}

void Achievements::UpdateEraData() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  // Without a level the year is a fixed one, and nobody is told.
  CurrentYear = level ? YearAt(Produced(level->eraResource), level->eras) : kYearWithoutEras;
  if (level) QNMessenger::Broadcast(kEraProgress);
}

int Achievements::GetCurrentYear() {
  if (CurrentYear == 0) UpdateEraData();
  return CurrentYear;
}

void Achievements::ResetData() {
  CurrentEraLevel = 1;
  CurrentYear = 0;
}

std::string Achievements::Serialize() {
  Data data;
  Persist::DictUnZip(AchievementMap, data.AchievementMapKeys, data.AchievementMapValues);
  return ToJson(data);
}

void Achievements::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  AchievementMap = Persist::DictZip(record.AchievementMapKeys, record.AchievementMapValues);
  for (const auto& [id, achievement] : AchievementMap) CheckSavedLevel(id, achievement);
}

// The goal and the rewards are worked out one level above the times that the achievement was collected.
const DynamicNumber* Achievements::OutOfReach(const AchievementConfig& config, int level) const {
  // Sets the registers as `GetVariables` does, but for a level that is only being tried, so no
  // `AchievementData` is needed.
  LevelReach reach(
      level, 0, [&](int at) -> auto& {
        NamedRegisters& registers = Global::Instance()->Variables->Vars;
        registers.Set(idx_level, at + 1);
        registers.Set(config.GetVariables());
        return registers;
      });
  return reach.Try(config.progressGoal)
      .Try(config.reward, std::identity{})
      .Try(config.autoReward, std::identity{})
      .Barrier();
}

bool Achievements::IsAtTop(AchievementData& data) const {
  if (data.tmpTopOf != data.level) {
    data.tmpTopOf = data.level;
    // Finishing leads to the next level, so that one is tried: at level 3 it is level 4, whose
    // formulas see 5. The answer is kept per level, as this is asked again whenever more is
    // produced.
    data.tmpIsAtTop = OutOfReach(*data.config, data.level + 1) != nullptr;
  }
  return data.tmpIsAtTop;
}

void Achievements::CheckSavedLevel(std::string_view achievementId, const AchievementData& data) const {
  // The plain range is checked first, before the number is used in formulas. An achievement
  // unknown to the level gets no further check.
  kSavedLevel.Check(data.level);
  const AchievementConfig* config =
      WFConfig::Instance().CurrentLevel ? levelConfig().achievements.TryGet(achievementId) : nullptr;
  if (config) CheckSavedLevelReach(data.level, OutOfReach(*config, data.level));
}

void Achievements::FinishDeserialization() {
  idx_level = NamedRegisters::RegisterName("level");
  // Reads the totals produced, so those must be restored by now. It comes before the year, because
  // an automatic reward paid here may add era points.
  EnsureAchievementMap(true, true);
  UpdateEraData();
  QNMessenger::Broadcast(kStateUpdated);
}

}  // namespace pomvel::game

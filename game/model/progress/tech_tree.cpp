/*
 * Sells tech levels and keeps the sums of the bonuses they give. The levels in `TechMap` are the
 * source; `BonusMap` is derived from them, moved by the difference in `UpgradeTech` and summed
 * afresh by `RebuildBoosterMap` at a start and after a load. The formulas read the level from one
 * register in the shared variables, so it has to be set before each evaluation.
 */
#include "game/model/progress/tech_tree.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/config/level_reach.h"
#include "game/model/config/variables.h"
#include "game/model/economy/storage.h"
#include "game/model/time/game_time.h"
#include "kit/core/qn_messenger.h"
#include "services/records/json.h"

namespace pomvel::game {

void TechTree::Init() {
  idx_level = NamedRegisters::RegisterName("level");
  TechMap.clear();
  RebuildBoosterMap();
}

// The reference is to the shared registers, not a copy, so the next call overwrites the level. A
// tech at level 3 with a `levelAdd` of 1 is evaluated at 4.
NamedRegisters& TechTree::GetVariables(const TechData& tech, int levelAdd) const {
  NamedRegisters& registers = Global::Instance()->Variables->Vars;
  registers.Set(idx_level, tech.level + levelAdd);
  return registers;
}

void TechTree::UpgradeTech(const std::string& techId) {
  TechData* tech = TechMap.TryGet(techId);
  const TechTreeEntryConfig* entry = levelConfig().techTreeEntrys.TryGet(techId);
  if (!tech || !entry) return;

  // This comes before the payment, so a level out of reach costs nothing.
  if (OutOfReach(*entry, tech->level + 1)) return;
  const Global& global = *Global::Instance();
  const Amounts& cost = DynamicNumber::EvalDict(entry->upgradeCost, GetVariables(*tech, 1), tmpDict);
  if (!global.MetaStorage->HasAtLeast(cost)) return;
  global.MetaStorage->Inc(global.GameTime->CurrentTime, cost, -1);

  // Level 0 counts as no bonus, just as `RebuildBoosterMap` skips it; the two must agree, or the
  // sums would change on loading. With a relative value of 1.2 at level 1 and 1.5 at level 2, the
  // purchases add 1.2 and then 0.3. The level itself goes up only afterwards, because `ValuesOf`
  // adds the 1 on its own.
  const BonusData before = tech->level > 0 ? ValuesOf(*entry, *tech, 0) : BonusData{};
  const BonusData after = ValuesOf(*entry, *tech, 1);
  BonusData& sums = GetOrCreateBonus(entry->bonus_type, entry->bonus_type_parameter);
  sums.ValueAbs += after.ValueAbs - before.ValueAbs;
  sums.ValueRel += after.ValueRel - before.ValueRel;
  ++tech->level;
  QNMessenger::Broadcast("TechTreeUpdated");
}

// Relative values are added, not multiplied: techs of 1.2 and 1.3 give 2.5. The floor of 1 turns
// an empty sum of 0 into a factor that changes nothing.
double TechTree::GetBonus(TechTreeEntryType bonusType, std::string_view uniqueId, bool absoluteValue) const {
  const BonusData* found = BonusMap[static_cast<std::size_t>(bonusType)].TryGet(uniqueId);
  const BonusData sums = found ? *found : BonusData{};
  return absoluteValue ? sums.ValueAbs : std::max(1.0, sums.ValueRel);
}

// Starts from empty sums, so that calling it again does not count a tech twice.
void TechTree::RebuildBoosterMap() {
  BonusMap = {};
  if (!WFConfig::Instance().CurrentLevel) return;
  for (const auto& [id, entry] : levelConfig().techTreeEntrys) {
    BonusData& sums = GetOrCreateBonus(entry.bonus_type, entry.bonus_type_parameter);
    const TechData* tech = TechMap.TryGet(id);
    if (!tech || tech->level <= 0) continue;
    const BonusData values = ValuesOf(entry, *tech, 0);
    sums.ValueAbs += values.ValueAbs;
    sums.ValueRel += values.ValueRel;
  }
}

TechTree::BonusData& TechTree::GetOrCreateBonus(TechTreeEntryType bonusType, std::string_view uniqueId) {
  return BonusMap[static_cast<std::size_t>(bonusType)][uniqueId];
}

TechTree::BonusData TechTree::ValuesOf(const TechTreeEntryConfig& entry, const TechData& tech, int levelAdd) const {
  const NamedRegisters& registers = GetVariables(tech, levelAdd);
  return {.ValueRel = entry.bonus_value_rel.Eval(registers), .ValueAbs = entry.bonus_value_abs.Eval(registers)};
}

std::string TechTree::Serialize() {
  Data data;
  Persist::DictUnZip(TechMap, data.TechMapKeys, data.TechMapValues);
  return ToJson(data);
}

void TechTree::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  TechMap = Persist::DictZip(record.TechMapKeys, record.TechMapValues);
  for (const auto& [id, tech] : TechMap) CheckSavedLevel(id, tech);
}

// A tech's bonus is worked out at its level from the first on, and the screen shows the price and the bonus of the
// next level.
const DynamicNumber* TechTree::OutOfReach(const TechTreeEntryConfig& entry, int level) const {
  // Trying levels leaves the shared register at whichever was tried last, so callers set it again
  // before they evaluate anything.
  LevelReach reach(
      level, 0, [this](int at) -> auto& {
        NamedRegisters& registers = Global::Instance()->Variables->Vars;
        registers.Set(idx_level, at);
        return registers;
      });
  for (const DynamicNumber* bonus : {&entry.bonus_value_rel, &entry.bonus_value_abs}) {
    // Level 0 is tried as 1, since no bonus is worked out for level 0.
    reach.Try(*bonus, [](int at) { return std::max(at, 1); }).Try(*bonus, kNextLevel);
  }
  return reach.Try(entry.upgradeCost, kNextLevel).Barrier();
}

void TechTree::CheckSavedLevel(std::string_view techId, const TechData& tech) const {
  kSavedLevel.Check(tech.level);
  // Without a current level, or for a tech it does not have, there are no formulas to try, and
  // only the check above applies.
  const TechTreeEntryConfig* entry =
      WFConfig::Instance().CurrentLevel ? levelConfig().techTreeEntrys.TryGet(techId) : nullptr;
  if (entry) CheckSavedLevelReach(tech.level, OutOfReach(*entry, tech.level));
}

}  // namespace pomvel::game

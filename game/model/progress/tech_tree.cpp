#include "game/model/progress/tech_tree.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/app/save_checks.h"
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

NamedRegisters& TechTree::GetVariables(const TechData& tech, int levelAdd) const {
  NamedRegisters& registers = Global::Instance()->Variables->Vars;
  registers.Set(idx_level, tech.level + levelAdd);
  return registers;
}

void TechTree::UpgradeTech(const std::string& techId) {
  TechData* tech = TechMap.TryGet(techId);
  const TechTreeEntryConfig* entry = levelConfig().techTreeEntrys.TryGet(techId);
  if (!tech || !entry) return;

  const Global& global = *Global::Instance();
  const Amounts& cost = DynamicNumber::EvalDict(entry->upgradeCost, GetVariables(*tech, 1), tmpDict);
  if (!global.MetaStorage->HasAtLeast(cost)) return;
  global.MetaStorage->Inc(global.GameTime->CurrentTime, cost, -1);

  const BonusData before = tech->level > 0 ? ValuesOf(*entry, *tech, 0) : BonusData{};
  const BonusData after = ValuesOf(*entry, *tech, 1);
  BonusData& sums = GetOrCreateBonus(entry->bonus_type, entry->bonus_type_parameter);
  sums.ValueAbs += after.ValueAbs - before.ValueAbs;
  sums.ValueRel += after.ValueRel - before.ValueRel;
  ++tech->level;
  QNMessenger::Broadcast("TechTreeUpdated");
}

double TechTree::GetBonus(TechTreeEntryType bonusType, std::string_view uniqueId, bool absoluteValue) const {
  const BonusData* found = BonusMap[static_cast<std::size_t>(bonusType)].TryGet(uniqueId);
  const BonusData sums = found ? *found : BonusData{};
  return absoluteValue ? sums.ValueAbs : std::max(1.0, sums.ValueRel);
}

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

// A tech's bonus is worked out at its level, and the price of its next level one above.
void TechTree::CheckSavedLevel(std::string_view techId, const TechData& tech) const {
  kSavedLevel.Check(tech.level);
  const TechTreeEntryConfig* entry =
      WFConfig::Instance().CurrentLevel ? levelConfig().techTreeEntrys.TryGet(techId) : nullptr;
  if (!entry) return;
  const auto above = [&](int levels) {
    return [&, levels ](int offset) -> auto& { return GetVariables(tech, levels + offset); };
  };
  for (const DynamicNumber* bonus : {&entry->bonus_value_rel, &entry->bonus_value_abs}) {
    CheckSavedLevelReach(tech.level, 0, *bonus, above(0));
  }
  for (const auto& [resourceId, cost] : entry->upgradeCost) CheckSavedLevelReach(tech.level, 0, cost, above(1));
}

}  // namespace pomvel::game

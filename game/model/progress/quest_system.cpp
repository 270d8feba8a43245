/*
 * Solves quests from game events and pays for each once. `CheckEvent` takes a matching quest from
 * ACTIVE to SOLVED, and `PayoutReward` takes it from there to REWARDED. The states live in
 * `QuestMap` and are saved without their configs, so a load ends with `EnsureQuestMap(true)`
 * linking them again; a quest without a config is neither paid nor returned as the current one.
 */
#include "game/model/progress/quest_system.h"

#include <cmath>
#include <limits>

#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/time/game_time.h"
#include "kit/core/qn_messenger.h"
#include "services/records/json.h"

namespace pomvel::game {
namespace {

void Announce() { QNMessenger::Broadcast("QuestUpdated"); }

// A quest without an identifier takes any, and a `solveValue` of 0 or less takes any value. Above
// 0 the value has to match practically exactly: 10 is not solved by 11.
bool Solves(const QuestConfig& quest, GameEvent gameEvent, std::string_view subIdentifier, double value) {
  if (quest.solveAction != gameEvent) return false;
  if (quest.solveIdentifier && *quest.solveIdentifier != subIdentifier) return false;
  return !(quest.solveValue > 0 && std::abs(quest.solveValue - value) > std::numeric_limits<float>::denorm_min());
}

}  // namespace

void QuestSystem::Init() {
  QuestMap.clear();
  EnsureQuestMap(false);
  Announce();
}

// Without `force`, a map that already has entries is left alone. Entries that the level does not
// configure stay, but get no config here.
void QuestSystem::EnsureQuestMap(bool force) {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level || (!force && !QuestMap.empty())) return;
  for (const auto& [id, config] : level->quests) GetOrCreateQuest(id).config = config;
}

void QuestSystem::CheckEvent(GameEvent gameEvent, std::string_view subIdentifier, double value) {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level) return;
  for (const auto& [id, config] : level->quests) {
    if (!Solves(config, gameEvent, subIdentifier, value)) continue;
    QuestData& quest = GetOrCreateQuest(id);
    quest.config = config;
    // A repeated event must not take a rewarded quest back to SOLVED, where it could be paid
    // again.
    if (quest.state != QuestState::ACTIVE) continue;
    quest.state = QuestState::SOLVED;
    Announce();
  }
}

void QuestSystem::PayoutReward(const std::string& questId) {
  QuestData* quest = QuestMap.TryGet(questId);
  if (!quest || !quest->config || quest->state != QuestState::SOLVED) return;
  const Global& global = *Global::Instance();
  global.MetaStorage->Inc(global.GameTime->CurrentTime, quest->config->rewardCurrency, 1);
  quest->state = QuestState::REWARDED;
  Announce();
}

// The pointer leads into `QuestMap`, so use it before the map is refilled or loaded.
std::pair<std::string, const QuestSystem::QuestData*> QuestSystem::GetCurrentQuest() const {
  for (const auto& [id, quest] : QuestMap) {
    if (quest.config && quest.state != QuestState::REWARDED) return {id, &quest};
  }
  return {};
}

std::string QuestSystem::Serialize() {
  Data data;
  Persist::DictUnZip(QuestMap, data.QuestMapKeys, data.QuestMapValues);
  return ToJson(data);
}

void QuestSystem::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  QuestMap = Persist::DictZip(record.QuestMapKeys, record.QuestMapValues);
}

void QuestSystem::FinishDeserialization() {
  EnsureQuestMap(true);
  Announce();
}

}  // namespace pomvel::game

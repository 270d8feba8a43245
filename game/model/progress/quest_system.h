#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/persist.h"
#include "game/model/config/progress_config.h"

namespace pomvel::game {

class UIQuestSmall;

enum class QuestState { ACTIVE, SOLVED, REWARDED };
constexpr auto EnumNames(QuestState) { return Names("ACTIVE", "SOLVED", "REWARDED"); }

/// The level's quests. Events solve them in any order, and the player collects them one at a time. Every change is
/// announced by "QuestUpdated".
class QuestSystem final : public SceneBehaviour, public Persist::Manager<"QuestSystem"> {
 public:
  struct QuestData {
    QuestState state = QuestState::ACTIVE;
    Ref<const QuestConfig> config;

    void Fields(auto& field) { field("state", state); }
  };

  struct Data {
    std::optional<std::vector<std::string>> QuestMapKeys;
    std::optional<std::vector<QuestData>> QuestMapValues;

    void Fields(auto& field) {
      field("QuestMapKeys", QuestMapKeys);
      field("QuestMapValues", QuestMapValues);
    }
  };

  Ref<game::UIQuestSmall> UIQuestSmall;
  OrderedMap<std::string, QuestData> QuestMap;

  /// Begins afresh with the current level's quests.
  void Init();
  void EnsureQuestMap(bool force);
  QuestData& GetOrCreateQuest(std::string_view id) { return QuestMap[id]; }

  void CheckEvent(GameEvent gameEvent, std::string_view subIdentifier, double value);
  /// Nothing unless the quest is solved.
  void PayoutReward(const std::string& questId);
  /// The first configured quest that is not rewarded; no id and null when there is none.
  std::pair<std::string, const QuestData*> GetCurrentQuest() const;

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override;
};

}  // namespace pomvel::game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/persist.h"
#include "game/model/config/progress_config.h"
#include "game/model/time/simulation_object.h"

namespace pomvel::game {

enum class AchievementState { InProgress, Finished };
constexpr auto EnumNames(AchievementState) { return Names("InProgress", "Finished"); }

/// How far the player has come in a level: the achievements, which count what was produced, the era, which areas open,
/// and the year, which era points move. Only the achievements are saved; the other two are worked out again.
class Achievements final : public SimulationObject, public Persist::Manager<"Achievements"> {
 public:
  struct AchievementData {
    /// How often its reward was collected.
    int level = 0;
    AchievementState state = AchievementState::InProgress;
    /// Empty for a saved achievement that the level no longer has.
    Ref<const AchievementConfig> config;
    /// The amount produced and the goal, as of the last check.
    double tmpCurrent = 0;
    double tmpGoal = 0;
    /// Whether the level after is out of reach, and for which level that was worked out.
    bool tmpIsAtTop = false;
    std::optional<int> tmpTopOf;

    void Fields(auto& field) {
      field("level", level);
      field("state", state);
    }
  };

  struct Data {
    std::optional<std::vector<std::string>> AchievementMapKeys;
    std::optional<std::vector<AchievementData>> AchievementMapValues;

    void Fields(auto& field) {
      field("AchievementMapKeys", AchievementMapKeys);
      field("AchievementMapValues", AchievementMapValues);
    }
  };

  OrderedMap<std::string, AchievementData> AchievementMap;
  int CurrentEraLevel = 1;
  /// 0 until it is first worked out.
  int CurrentYear = 0;

  /// Begins afresh with the current level's achievements.
  void Init();
  /// With `realData`, also checks those whose resource has been produced.
  void EnsureAchievementMap(bool force, bool realData);
  AchievementData& GetOrCreateAchievement(std::string_view id) { return AchievementMap[id]; }
  NamedRegisters& GetVariables(const AchievementData& data, int levelAdd) const;

  /// Whether it reached its goal just now, which pays its automatic reward. One whose next level is out of reach
  /// (level_reach.h) never finishes, so that nothing beyond its top is paid or offered.
  bool UpdateAchievementState(AchievementData& data);
  /// The number that keeps the achievement's `level` out of reach, or null.
  const DynamicNumber* OutOfReach(const AchievementConfig& config, int level) const;
  /// Collects the reward of a finished achievement, and sets its next goal.
  void PayoutAchievementReward(std::string_view achievementId);
  int GetFinishedAchievementsCount() const;

  /// Only ever raises it.
  void SetCurrentEraLevel(int eraLevel);
  int GetCurrentEraLevel() const { return CurrentEraLevel; }
  /// Works out the year. Nothing else moves it.
  void UpdateEraData();
  int GetCurrentYear();
  void ResetData();

  void ResetSimulationTimeTo(double, double) override {}
  std::optional<double> Simulate(double, bool) override { return std::nullopt; }

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override;

 private:
  void OnProduced(std::string_view resourceId);
  void Pay(const Formulas& reward, const AchievementData& data);
  bool IsAtTop(AchievementData& data) const;
  /// Throws, which makes the save unreadable, for a level that play never gets to.
  void CheckSavedLevel(std::string_view achievementId, const AchievementData& data) const;

  int idx_level = 0;
  Amounts tmpDict;
  bool isListening_ = false;
};

}  // namespace pomvel::game

#pragma once

#include <string>

#include "game/model/progress/achievements.h"
#include "kit/core/qn_ui_table.h"

namespace pomvel::game {

/// An achievement on the way to its next goal.
struct AchievementRow {
  Ref<const LevelConfig::Achievement> Config;
  std::string Id;
  int Level = 0;
  double CurrentProgress = 0;
  double LevelGoal = 0;
  AchievementState State = AchievementState::InProgress;

  float LevelProgressPercentage() const { return static_cast<float>(CurrentProgress / LevelGoal); }
};

/// The achievements whose good has been produced, with those that wait to be collected first.
class UIAchievementList final : public QNUITable<AchievementRow> {
 public:
  using Entry = AchievementRow;

  void Refresh();

  void OnEnable() override { Refresh(); }
  void OnStart() override;

 private:
  std::optional<Promise> SetContent(int index, const Entry& entry, SceneObject& row) override;
  bool IsContentEntryEqual(const Entry& a, const Entry& b) const override;
};

class UIAchievementListEntry final : public SceneBehaviour {
 public:
  std::string achievementId;

  void OnClickPayoutReward();
};

}  // namespace pomvel::game

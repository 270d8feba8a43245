#pragma once

#include <functional>
#include <string>

#include "game/model/config/level_config.h"
#include "game/ui/framework/ui_event.h"
#include "game/ui/screens/eras.h"
#include "kit/core/qn_ui_table.h"

namespace pomvel::game {

class UIRoot;

/// One thing that an era upgrade asks for.
struct EraUpgradeRequirement {
  enum class RequirementTypes { Cost, Condition };

  /// A resource id, or "year".
  std::string Name;
  double Value = 0;
  bool Fulfilled = false;
  RequirementTypes RequirementType = RequirementTypes::Cost;
};

class UIEraUpgradeRequirementList final : public QNUITable<EraUpgradeRequirement> {
 public:
  using Entry = EraUpgradeRequirement;
  using RequirementTypes = Entry::RequirementTypes;

 private:
  std::optional<Promise> SetContent(int index, const Entry& entry, SceneObject& row) override;
  bool IsContentEntryEqual(const Entry& a, const Entry& b) const override;
};

/// Shows what a building or a line needs to enter its next era. Its button works only while all of that is met.
class UIEraUpgrade final : public SceneBehaviour, public UIEvent {
 public:
  /// `nodeType` picks the picture of a line's new train, and means nothing for a building.
  void Open(TrainKind nodeType, std::string persistType, std::string_view persistId, int eraLevel,
            std::function<void()> onUpgrade);
  void OnClickUpgrade();
  void UpdateRequirementList();

  std::string Era() const { return EraKey(_eraLevel); }
  std::string NextEra() const { return EraKey(_eraLevel + 1); }

  void OnUIEvent(std::string_view command, bool firstRun) override;

 private:
  Routine RefreshRoutine(TrainKind nodeType);
  void ShowTrain(TrainKind nodeType);
  void ShowBuilding();

  Ref<const LevelConfig::UpgradeAndLockable> _config;
  int _eraLevel = 0;
  std::function<void()> _onUpgrade;
  Ref<UIRoot> _uiRoot;
  Ref<UIEraUpgradeRequirementList> _requirementList;
  std::string _persistType;
};

}  // namespace pomvel::game

#pragma once

#include <functional>
#include <string>

#include "game/model/config/global_config.h"
#include "kit/core/qn_ui_table.h"

namespace pomvel::game {

class UIRoot;

/// One thing that a level asks for.
struct LevelUnlockRequirement {
  /// A resource id, or "year".
  std::string Name;
  double RequiredValue = 0;
  double CurrentValue = 0;

  bool operator==(const LevelUnlockRequirement&) const = default;
};

class UILevelUnlockRequirementList final : public QNUITable<LevelUnlockRequirement> {
 public:
  using Entry = LevelUnlockRequirement;

  /// Lists each with how far the player has come.
  void Show(const Amounts& requirements);

 private:
  std::optional<Promise> SetContent(int index, const Entry& entry, SceneObject& row) override;
  bool IsContentEntryEqual(const Entry& a, const Entry& b) const override { return a == b; }
};

/// The map of the levels, on which the player picks one. The names of a level's elements end in its id.
class UILevelSelection final : public SceneBehaviour {
 public:
  using Levels = OrderedMap<std::string, GlobalConfig::LevelInfo>;

  /// `lastLevelId` is empty when there is no level to go back to.
  void Show(const Levels& levels, std::string lastLevelId, std::function<void(const std::string&)> onComplete);
  void Hide() { Object().SetActive(false); }
  void LoadLevel(std::string levelId);

  /// Enters the level, or says what it still takes.
  void OnClickLevel(const std::string& levelId);
  void OnClickBack() { LoadLevel(_lastLevelId); }
  void OpenRequirementPopup(const std::string& levelId);

 private:
  Routine RefreshRoutine();
  void Refresh();
  void ListRequirements(std::string_view element, const GlobalConfig::LevelInfo& info);

  std::function<void(const std::string&)> _onComplete;
  Levels _levelsConfig;
  Ref<UIRoot> _uiRoot;
  std::string _lastLevelId;
};

}  // namespace pomvel::game

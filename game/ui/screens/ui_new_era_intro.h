#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/model/config/level_config.h"
#include "game/ui/screens/eras.h"

namespace pomvel::game {

class UIRoot;

/// Three pages on the era that an area has just opened: its goods, its train, and what can now be upgraded.
class UINewEraIntro final : public SceneBehaviour {
 public:
  /// How many goods, and how many buildings, the pages have room for.
  static constexpr int kSlots = 4;

  /// Never throws, since it is the last step of an unlock: what can't be introduced is logged and skipped.
  void Open(int currentEraLevel);
  void OnClickNextPage();
  void ShowCurrentPage();

  std::string CurrentEra() const { return EraKey(_currentEraLevel); }
  std::string LastEra() const { return EraKey(_currentEraLevel - 1); }

 private:
  void ShowResources(const LevelConfig::Era& era);
  void ShowTrains(const LevelConfig::Era& era);
  /// There is no era before the first.
  void ShowBuildings(const LevelConfig::Era* previousEra);

  int _currentEraLevel = 1;
  int _currentPage = 0;
  int lastPage = 3;
  Ref<UIRoot> _uiRoot;
};

}  // namespace pomvel::game

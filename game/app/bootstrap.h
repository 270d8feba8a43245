#pragma once

#include <functional>
#include <string>

#include "game/app/translation/tr.h"
#include "kit/core/qn_singleton.h"

namespace pomvel {
class DocumentValue;
}

namespace pomvel::game {

class DynamicNumber;
class MapLoader;
struct LevelConfig;

/// Takes the game from an empty main scene to its configuration and global save, and loads and unloads levels.
class Bootstrap final : public QNSingleton<Bootstrap> {
 public:
  TRSettings TranslationSettings;

  /// Runs `finished` once the documents can be read.
  void SetupConfig(std::function<void()> finished);
  static void FromDynamicNumber(DynamicNumber& number, const DocumentValue& node);

  /// Throws `DocumentError`, before any save is looked at, when a document does not fit.
  void LoadMain();
  void LoadLoca();
  void LoadAndMigrateGlobalObjects();

  /// Throws when the map cannot be read or built, and then has written no save.
  void LoadMap(LevelConfig& levelConfig, const std::string& levelId);
  void UnloadCurrentMap(const std::string& levelId);

  Routine CoroOnHotload(std::string file);

 private:
  /// False when a save was set aside, which may have left its marks on the level.
  bool BuildLevel(const LevelConfig& levelConfig, const MapLoader& map);

  TR::Table texts_;  // Bound to its document, so that it follows a hot reload.
};

}  // namespace pomvel::game

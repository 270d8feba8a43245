/*
 * Carries the game from its configuration documents to a playable level. SetupConfig comes first
 * and makes the documents readable; LoadMain then binds them, sets up the global objects and loads
 * their save. After that, LoadMap builds a level from its map and saves, and UnloadCurrentMap
 * takes it down again. The steps share their state through the WFConfig and Global instances, so
 * their order matters.
 */
#include "game/app/bootstrap.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/engine.h"
#include "game/app/app.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/camera_position.h"
#include "game/app/global.h"
#include "game/model/config/variables.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/map/map_loader.h"
#include "game/model/map/map_manager.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_quest_small.h"
#include "kit/core/qn_messenger.h"
#include "services/config/config_binder.h"

namespace pomvel::game {
namespace {

// The YAML spellings with a leading point, which from_chars does not read as numbers.
constexpr std::string_view kYamlEndless[] = {".inf", ".Inf", ".INF", ".nan", ".NaN", ".NAN"};

/// Infinity, NaN, and numbers that no double holds: as constants they would wreck every sum they enter, and as formulas
/// they would give no number.
bool SpellsNoFiniteNumber(std::string_view scalar) {
  scalar = Trim(scalar);
  const std::string_view unsignedPart = scalar.substr(scalar.starts_with('+') || scalar.starts_with('-') ? 1 : 0);
  if (std::ranges::find(kYamlEndless, unsignedPart) != std::end(kYamlEndless)) return true;
  // from_chars accepts a leading minus but not a plus.
  if (scalar.starts_with('+')) scalar.remove_prefix(1);
  double number = 0;
  const char* const end = scalar.data() + scalar.size();
  const auto [stop, error] = std::from_chars(scalar.data(), end, number);
  // The whole text must be a number: "1e999" is out of range and "inf" is read as infinity, so
  // both are refused, while "5*x" stops at the asterisk and is left to be read as a formula.
  return !scalar.empty() && stop == end && (error == std::errc::result_out_of_range || !std::isfinite(number));
}

}  // namespace

void Bootstrap::SetupConfig(std::function<void()> finished) {
  Physics3D::SetQueriesHitTriggers(true);

  ConfigBinder& binder = ConfigBinder::Get();
  binder.RegisterReader<DynamicNumber>(FromDynamicNumber);
  binder.AddSource("Configs", true);
  binder.Preload();
  binder.OnPreloadComplete(std::move(finished));

  binder.SetHotReloading(Engine::Current().IsEditor());
  binder.Hotloaded.Connect(*this, [this](const std::string& file) {
    Log::Info(Format("hotloaded: {0}", file));
    // Drops the countdown of an earlier file: changes at 0.0 and 0.6 seconds give one broadcast,
    // at 1.6. Other routines started on this object would be stopped as well.
    StopAllRoutines();
    StartRoutine(CoroOnHotload(file));
  });
}

void Bootstrap::FromDynamicNumber(DynamicNumber& number, const DocumentValue& node) {
  const std::string& scalar = node.Scalar();
  if (SpellsNoFiniteNumber(scalar)) node.Fail(Format("expected a finite number or a formula, found '{0}'", scalar));
  number.Read(scalar, node.Where());
}

// A burst of changed files is announced once, a second after the last.
Routine Bootstrap::CoroOnHotload(std::string /*file*/) {
  co_await Seconds{1};
  QNMessenger::Broadcast("config.hotload");
}

void Bootstrap::LoadMain() {
  // Starts from a blank configuration, so that nothing of an earlier one remains.
  WFConfig& config = WFConfig::Instance() = {};
  // Must be bound before the levels, since its keys name the documents that the next line binds.
  ConfigBinder::Get().Bind("global", config.Global, *this);
  for (const auto& [id, info] : config.Global.levels) ConfigBinder::Get().Bind(id, config.Levels[id], *this);
  LoadLoca();
  // Comes after the binding and before the save is loaded into the global objects.
  Global::Instance()->Init();
  LoadAndMigrateGlobalObjects();
}

void Bootstrap::LoadLoca() {
  ConfigBinder& binder = ConfigBinder::Get();
  binder.Bind("loca_en", texts_, *this);
  TR::SetTranslations(TranslationSettings, texts_);
  // The table is handed over again after a hot reload of any file, not just its own.
  binder.Hotloaded.Connect(*this, [this](const std::string&) { TR::SetTranslations(TranslationSettings, texts_); });
}

void Bootstrap::LoadAndMigrateGlobalObjects() {
  const GlobalConfig& config = WFConfig::Instance().Global;
  Persist& persist = *Global::Instance()->Persist;
  const auto load = [&](const std::string& prefix) {
    // A save that is absent and one that fails to load both count as not loaded.
    return persist.CanLoad(prefix) && persist.Load(prefix, App::IsGlobalObject);
  };

  if (load(config.globalPersistPrefix)) return;
  // Before there was a global save, these objects were kept in the first level's.
  if (!config.firstLevelPersistPrefix.empty() && load(config.firstLevelPersistPrefix)) {
    // Written under the global prefix at once, so that the next start finds it there and no longer
    // turns to the first level's save.
    persist.Save(config.globalPersistPrefix, App::IsGlobalObject);
  }
}

void Bootstrap::LoadMap(LevelConfig& levelConfig, const std::string& levelId) {
  MapLoader map;
  // The map is read before the current level's configuration or sprites change, so a file that
  // cannot be read leaves them as they were.
  map.Load(levelConfig.mapFilename);

  Global& global = *Global::Instance();
  WFConfig::Instance().CurrentLevel = levelConfig;
  // The sheets are in place before the first attempt to build and stay for any further ones.
  global.AssetManager->LoadOnly(levelConfig.spriteResources);
  // Every failed attempt has set one save aside, so this ends.
  while (!BuildLevel(levelConfig, map)) global.DeInitCurrentLevel();
  // The card first drew its quest before the map stood, and a line's train depends on where the line runs.
  global.UIQuestSmall->UpdateDisplayedQuest();

  if (!global.CameraPosition->TryToRestore(levelId)) global.CameraPosition->SetDefaultPosition();
}

bool Bootstrap::BuildLevel(const LevelConfig& levelConfig, const MapLoader& map) {
  Global& global = *Global::Instance();
  Persist& persist = *global.Persist;
  global.InitCurrentLevel();
  // The map is built before the saves are read, so that its objects are there to receive their
  // state.
  global.MapManager->Init(map);

  const std::string& globalPrefix = WFConfig::Instance().Global.globalPersistPrefix;
  // A failed load ends the attempt, and LoadMap clears the level and starts over. If both saves
  // fail, the global one ends one attempt and the level's a later one, after which the level
  // begins without them.
  if (persist.CanLoad(globalPrefix) && !persist.Load(globalPrefix, App::IsGlobalObject)) return false;
  // A level with a save returns here, before the initial resources, which would otherwise be
  // granted again on each visit.
  if (persist.CanLoad(levelConfig.persistPrefix)) return persist.Load(levelConfig.persistPrefix);

  Amounts initialResources;
  // The amounts may be formulas, so they are evaluated against the current variables before they
  // are credited.
  DynamicNumber::EvalDict(levelConfig.initialResources, global.Variables->Vars, initialResources);
  global.MetaStorage->Inc(global.GameTime->CurrentTime, initialResources, 1);
  return true;
}

void Bootstrap::UnloadCurrentMap(const std::string& levelId) {
  // Saved while the level still stands, under the id with which LoadMap looks for it.
  Global::Instance()->CameraPosition->Save(levelId);
  Global::Instance()->DeInitCurrentLevel();
}

}  // namespace pomvel::game

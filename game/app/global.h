#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/model/config/amounts.h"
#include "kit/core/qn_singleton.h"

namespace pomvel::game {

class Achievements;
class Ads;
class AssetManager;
class Boosters;
class CameraPosition;
class Feedback;
class GameEventTracker;
class GameNotificationManager;
class GameResources;
class GameTime;
class IdleCash;
class MapManager;
class Persist;
class PremiumShop;
class ProductionPrediction;
class QuestSystem;
class RewardedAds;
class Storage;
class TechTree;
class Templates;
class Tutorial;
class UIBoosters;
class UIButtonEraUpgrade;
class UIEraUpgrade;
class UIFeedback;
class UIIdleCash;
class UILevelSelection;
class UILoadingScreen;
class UIMissingCurrency;
class UINewEraIntro;
class UIPopup;
class UIQuestSmall;
class UISettings;
class UIStorage;
class UITimeWarpCash;
class UITutorial;
class UIWelcome;
class Variables;

/// The main scene's context, through which everything reaches the managers and the screens. The scene sets the fields;
/// `Init` looks up the managers that it left empty.
class Global final : public QNSingletonManuallyCreated<Global> {
 public:
  Ref<game::Templates> Templates;
  Ref<game::AssetManager> AssetManager;
  Ref<game::MapManager> MapManager;
  Ref<game::GameTime> GameTime;
  /// The player's stock and currencies.
  Ref<Storage> MetaStorage;
  /// All that was ever produced.
  Ref<Storage> TotalProduction;
  Ref<game::Boosters> Boosters;
  Ref<game::Achievements> Achievements;
  Ref<game::Variables> Variables;
  Ref<game::Persist> Persist;
  Ref<game::IdleCash> IdleCash;
  Ref<game::TechTree> TechTree;
  Ref<GameResources> Resources;
  Ref<game::PremiumShop> PremiumShop;
  Ref<game::Feedback> Feedback;
  Ref<game::ProductionPrediction> ProductionPrediction;
  Ref<game::CameraPosition> CameraPosition;
  Ref<game::Tutorial> Tutorial;
  Ref<GameEventTracker> EventTracker;
  Ref<game::QuestSystem> QuestSystem;
  Ref<GameNotificationManager> NotificationManager;
  Ref<game::Ads> Ads;
  Ref<game::RewardedAds> RewardedAds;

  /// The lists that show `MetaStorage`.
  std::vector<Ref<UIStorage>> UIMetaStorages;
  Ref<game::UIBoosters> UIBoosters;
  Ref<game::UIIdleCash> UIIdleCash;
  Ref<game::UITimeWarpCash> UITimeWarpCash;
  Ref<game::UILoadingScreen> UILoadingScreen;
  Ref<game::UIWelcome> UIWelcome;
  Ref<game::UISettings> UISettings;
  Ref<game::UITutorial> UITutorial;
  Ref<game::UIEraUpgrade> UIEraUpgrade;
  Ref<game::UIButtonEraUpgrade> UIButtonEraUpgrade;
  Ref<game::UINewEraIntro> UINewEraIntro;
  Ref<game::UIMissingCurrency> UIMissingCurrency;
  Ref<game::UILevelSelection> UILevelSelection;
  Ref<game::UIFeedback> UIFeedback;
  Ref<game::UIQuestSmall> UIQuestSmall;
  /// The parent of the effects that buildings spawn on the canvas.
  Ref<SceneObject> UIPFX;
  /// The marker under the tapped building.
  Ref<SceneObject> Selection;

  Ref<UIPopup> UIPopupTransport;
  Ref<UIPopup> UIPopupProduction;
  Ref<UIPopup> UIPopupRefinery;
  Ref<UIPopup> UIPopupArea;
  Ref<UIPopup> UIPopupStation;
  Ref<UIPopup> UIPopupTransportStation;
  Ref<UIPopup> UIInfo;
  /// What `IsAnyPopupOpen` looks at.
  std::vector<Ref<SceneObject>> Popups;

  /// Set while a catch-up runs: no object simulates itself in its per-frame call.
  bool IsUpdateSimulationPaused = false;

  /// Once, after the configuration is loaded and before any save is.
  void Init();
  /// After a level's configuration became current, and before its map is spawned and its save applied.
  void InitCurrentLevel();
  void DeInitCurrentLevel();

  /// Whether all of it has been reached. A key is "year", or else a resource whose lifetime production counts.
  static bool CheckRequirements(const Amounts& requirements);

  // These keep a tap that was meant for the screens from acting on the map as well.
  bool IsPointerOverUIObject() const;
  void MarkInputAsUsed() { lastFrameOfUsedInput = Time::Frame(); }
  bool IsInputUsed() const { return lastFrameOfUsedInput == Time::Frame(); }
  bool IsAnyPopupOpen() const;

  /// Shows the translation of `text` in the info popup.
  void ShowInfo(std::string_view text);

 private:
  void FindManagers();
  void RegisterPersistedTypes();

  std::int64_t lastFrameOfUsedInput = -1;
};

}  // namespace pomvel::game

// The part of `Global` that knows every manager: the wiring at the start, and the hooks at a change of level.

#include "engine/base/format.h"
#include "game/app/ads.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/assets/templates.h"
#include "game/app/camera_position.h"
#include "game/app/feedback.h"
#include "game/app/game_event_tracker.h"
#include "game/app/game_notification_manager.h"
#include "game/app/global.h"
#include "game/app/rewarded_ads.h"
#include "game/app/trackable_events.h"
#include "game/app/tutorial.h"
#include "game/model/config/variables.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/idle_cash.h"
#include "game/model/economy/income.h"
#include "game/model/economy/premium_shop.h"
#include "game/model/economy/production_prediction.h"
#include "game/model/economy/storage.h"
#include "game/model/map/area.h"
#include "game/model/map/map_manager.h"
#include "game/model/map/node.h"
#include "game/model/map/transport.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/boosters.h"
#include "game/model/progress/quest_system.h"
#include "game/model/progress/tech_tree.h"
#include "game/model/time/game_time.h"
#include "game/ui/framework/ui_loading_screen.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/framework/ui_storage.h"
#include "game/ui/screens/ui_boosters.h"
#include "game/ui/screens/ui_button_era_upgrade.h"
#include "game/ui/screens/ui_era_upgrade.h"
#include "game/ui/screens/ui_feedback.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "game/ui/screens/ui_missing_currency.h"
#include "game/ui/screens/ui_quest_small.h"
#include "game/ui/screens/ui_settings.h"
#include "game/ui/screens/ui_time_warp_cash.h"
#include "kit/core/qn_di_resolve.h"
#include "kit/core/qn_messenger.h"
#include "services/analytics/game_analytics.h"

namespace pomvel::game {
namespace {

/// Managers neither come nor go, so they are searched for once rather than among a level's thousands of objects at
/// every save.
template <class T>
void RegisterManager(Persist& persist, std::string_view type) {
  // The list is made once and lives in the closure. Inactive managers are included, so that one
  // switched on later is still visited.
  const auto visit = [managers = Scene::Current().FindAll<T>(Search::kIncludingInactive)](const auto& action) {
    for (const Ref<T>& manager : managers) {
      // Activity is tested at each visit: a manager that is inactive at that moment is neither
      // saved nor found by a load.
      if (manager && manager->Object().IsActiveInHierarchy()) action(*manager);
    }
  };
  // Unlike map objects, managers are registered without a function to wipe them.
  persist.RegisterObjectType(type, visit, MapManager::PersistFactorySingleton<T>);
}

template <class T>
void RegisterMapObject(Persist& persist, std::string_view type, Ref<MapManager> map,
                       void (MapManager::*factory)(const Persist::DataObject&)) {
  // The closure keeps its own copy of `map`, so the field must be filled before the types are
  // registered.
  const auto create = [map, factory](const Persist::DataObject& record) { ((*map).*factory)(record); };
  persist.RegisterObjectType(type, MapManager::PersistVisitor<T>, create, MapManager::PersistDeposit<T>);
}

}  // namespace

void Global::Init() {
  // Has to come first, as the lines below use the fields it fills.
  FindManagers();

  GameAnalytics::Initialize();
  TrackableEvents& funnel = *TrackableEvents::Instance();
  funnel.Init();
  funnel.Delay(funnel.isDone);

  UILoadingScreen->SetVisible(false);
  UIIdleCash->Hide(false);
  Selection->SetActive(false);
  // Every list is pointed at the same storage, which may only now have been looked up.
  for (const Ref<UIStorage>& list : UIMetaStorages) list->SetWatchedStorage(MetaStorage);
  UIBoosters->WatchedBoosters = Boosters;

  // Needed before the first load, which finds objects through the visitors registered here.
  RegisterPersistedTypes();

  UISettings->Init();
  UIButtonEraUpgrade->Init();
  UIQuestSmall->Init();
  Tutorial->Init();
  // The routine this may start calls `CheckRequirements`, which reads `Achievements` and
  // `TotalProduction`, so both must be in place.
  Feedback->Init();

  // The message carries the name of a template, which is then requested from `Templates`.
  QNMessenger::AddListener<std::string>("ui_pfx", Object(), [this](const std::string& name) { Templates->Get(name); });
}

void Global::FindManagers() {
  // The fold calls `Fill` for one field after another, from left to right.
  const auto fill = [this](auto&... fields) { (QNDIResolve::Fill(this, fields), ...); };
  // A manager that isn't listed here is never looked up. `Templates`, `UISettings`, `UIQuestSmall`
  // and `Selection` are not, so the scene itself must set them before `Init` uses them.
  fill(AssetManager, MapManager, GameTime, MetaStorage, TotalProduction, TechTree, Resources, Boosters, Achievements,
       Variables, IdleCash, PremiumShop, UIBoosters, UIIdleCash, UITimeWarpCash, UIEraUpgrade, Persist, UILoadingScreen,
       Ads, RewardedAds, NotificationManager, UIButtonEraUpgrade, UIMissingCurrency, Feedback, ProductionPrediction,
       UIFeedback, CameraPosition, Tutorial, EventTracker, QuestSystem);
}

// Each name must equal what the class returns from `GetPersistType`, since saving writes that text
// into the record and loading looks the visitor up by it. A record whose type isn't registered
// makes the whole load fail, so a type that saves may still contain must not simply be removed
// here.
void Global::RegisterPersistedTypes() {
  RegisterManager<game::TechTree>(*Persist, "TechTree");
  RegisterManager<game::IdleCash>(*Persist, "IdleCash");
  RegisterManager<game::GameTime>(*Persist, "GameTime");
  // One type can cover several objects; a load tells them apart by `GetPersistId`.
  RegisterManager<Storage>(*Persist, "Storage");
  RegisterManager<game::Boosters>(*Persist, "Boosters");
  RegisterManager<game::Achievements>(*Persist, "Achievements");
  RegisterManager<Income>(*Persist, "Income");
  RegisterManager<game::PremiumShop>(*Persist, "PremiumShop");
  RegisterManager<game::QuestSystem>(*Persist, "QuestSystem");
  RegisterManager<game::Tutorial>(*Persist, "Tutorial");
  RegisterMapObject<Node>(*Persist, "Node", MapManager, &game::MapManager::PersistFactoryNode);
  RegisterMapObject<Transport>(*Persist, "Transport", MapManager, &game::MapManager::PersistFactoryTransport);
  RegisterMapObject<Area>(*Persist, "Area", MapManager, &game::MapManager::PersistFactoryArea);
}

// `CurrentLevel` is dereferenced unchecked, so a level must have been chosen before the call.
void Global::InitCurrentLevel() {
  const LevelConfig& level = *WFConfig::Instance().CurrentLevel;
  Variables->Set(level.GetVariables());

  // Income and boosters carry over into a level that has no save, so they move to its clock.
  const double oldTime = GameTime->CurrentTime;
  // The old time must be read before this call, because both resets below need the time of the
  // level being left.
  GameTime->Init();
  Boosters->ResetSimulationTimeTo(oldTime, 0);
  // A scene may have no `Income`, and then there is nothing to move.
  if (const Ref<Income> income = Scene::Current().Find<Income>()) income->ResetSimulationTimeTo(oldTime, 0);

  // These run before the level's save is applied, so what they set up is what stands when there is
  // no save.
  IdleCash->Init();
  TechTree->Init();
  Resources->Init();
  Achievements->Init();
  QuestSystem->Init();
  Log::Info("Current Level: " + ToText(level));
}

// Only nodes, transports and areas are destroyed along with the map. The managers stay, and
// `InitCurrentLevel` prepares them for the next level.
void Global::DeInitCurrentLevel() {
  MapManager->DeInit();
  game::MapManager::PersistDestroy<Node>();
  game::MapManager::PersistDestroy<Transport>();
  game::MapManager::PersistDestroy<Area>();

  // Recycled buildings must not be reached through what was showing them.
  Selection->SetActive(false);
  // `UIInfo` isn't among them, so a message on display is not hidden here.
  for (const Ref<UIPopup>& popup :
       {UIPopupTransport, UIPopupProduction, UIPopupRefinery, UIPopupArea, UIPopupStation, UIPopupTransportStation}) {
    if (popup) popup->Hide();
  }
}

}  // namespace pomvel::game

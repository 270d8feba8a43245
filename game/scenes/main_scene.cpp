/*
 * Puts together the scene in which the game is played: the managers, the camera, the scenery, the
 * canvas and the map manager. Most managers are a single behaviour on an object named after its
 * type, and their place in the list is part of the design, as it settles who runs before whom.
 * Once the whole tree exists, Wire fills in the references that need a lookup by name and then
 * lets WireScreens connect the canvas.
 */
#include "engine/audio/audio.h"
#include "engine/input/camera_pan.h"
#include "engine/input/camera_zoom.h"
#include "game/app/ads.h"
#include "game/app/app.h"
#include "game/app/assets/asset_manager.h"
#include "game/app/assets/templates.h"
#include "game/app/auto_save.h"
#include "game/app/bootstrap.h"
#include "game/app/camera_move_limit.h"
#include "game/app/camera_position.h"
#include "game/app/debugger.h"
#include "game/app/feedback.h"
#include "game/app/game_event_tracker.h"
#include "game/app/game_notification_manager.h"
#include "game/app/global.h"
#include "game/app/rewarded_ads.h"
#include "game/app/tutorial.h"
#include "game/model/config/variables.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/idle_cash.h"
#include "game/model/economy/income.h"
#include "game/model/economy/premium_shop.h"
#include "game/model/economy/production_prediction.h"
#include "game/model/economy/storage.h"
#include "game/model/map/map_manager.h"
#include "game/model/progress/achievements.h"
#include "game/model/progress/boosters.h"
#include "game/model/progress/quest_system.h"
#include "game/model/progress/tech_tree.h"
#include "game/model/time/game_time.h"
#include "game/scenes/main_canvas.h"
#include "game/scenes/scenes.h"
#include "game/scenes/world/effects.h"
#include "game/scenes/world/level_scenery.h"
#include "game/scenes/world/world_templates.h"
#include "kit/core/qn_object_recycler.h"

namespace pomvel::game {
namespace {

// Playing the music is a behaviour of its own so that it can be given a place in the order of the
// managers.
class Music final : public SceneBehaviour {
 public:
  void OnStart() override { Audio::PlayMusic("music"); }
};

/// A behaviour on an object of its own, named after it.
template <class T>
Template Manager(auto... configure) {
  // The arguments are optional: with none the behaviour keeps its defaults, and a function passed
  // here sets it up. The object's name comes from the type, so renaming the type renames the
  // object too.
  return Template(TypeName<T>()) | With<T>(configure...);
}

/// The global document's `globalStoragePersistIds` knows it by this name.
Template NamedStorage(const std::string& name) {
  // The name is captured by value, because the function is kept in the template and runs after
  // this call has returned. It serves both as the object's name, by which Wire finds the storage,
  // and as the id under which it persists.
  return Template(name) | With<Storage>([name](Storage& storage) { storage.PersistId = name; });
}

/// They run in this order: the clock moves and the boosters set their registers before any building produces, and the
/// application starts once all the others have. It applies the settings, so the music comes last.
Template Managers() {
  // A new manager belongs below those whose results it uses in the same frame, and above App if it
  // has to be ready when the application starts. Adding it at the end would put it after both App
  // and the music.
  return Template("Managers", {
                                  Manager<Global>(),
                                  Manager<AssetManager>([](AssetManager& assets) { assets.AddBakedSets(); }),
                                  Manager<Templates>([](Templates& templates) { templates.List = NamedTemplates(); }),
                                  Manager<QNObjectRecycler>(),
                                  Manager<Variables>(),
                                  Manager<GameTime>(),
                                  NamedStorage("MetaStorage"),
                                  NamedStorage("TotalProduction"),
                                  Manager<Boosters>(),
                                  Manager<Income>(),
                                  Manager<TechTree>(),
                                  Manager<Achievements>(),
                                  Manager<QuestSystem>(),
                                  Manager<GameResources>(),
                                  Manager<PremiumShop>(),
                                  Manager<IdleCash>(),
                                  Manager<ProductionPrediction>(),
                                  Manager<GameEventTracker>(),
                                  Manager<Tutorial>(),
                                  Manager<Feedback>(),
                                  Manager<GameNotificationManager>(),
                                  Manager<RewardedAds>(),
                                  Manager<Ads>(),
                                  Manager<PomvelDebugger::Debugger>(),
                                  Manager<Persist>(),
                                  Manager<AutoSave>(),
                                  Manager<Bootstrap>(),
                                  Manager<App>(),
                                  Manager<Music>(),
                              });
}

/// Every level is an island in the same place, with the sea all round it.
Template MapCamera() {
  constexpr Color kSea = Color::Hex(0x74CDE3);
  // The camera and the zoom both start from this size. If they differed, the view would not match
  // the zoom's own idea of it. It has to lie between the zoom's limits of 8 and 28.
  constexpr float kFirstSize = 20;
  // The starting point must lie within the limits set below. They are centred on (36, -8) and
  // measure 88 by 156, so x runs from -8 to 80 and y from -86 to 70, and (24, -50) is inside.
  return Template("Camera") | At({24, -50, -10}) | With<Camera>([=](Camera& camera) {
           camera.BackgroundColor = kSea;
           camera.SetOrthographicSize(kFirstSize);
         }) |
         With<CameraPan>() | With<CameraZoom>([](CameraZoom& zoom) {
           zoom.Zoom = kFirstSize;
           zoom.ZoomMin = 8;
           zoom.ZoomMax = 28;
         }) |
         With<CameraPosition>() | With<CameraMoveLimit>([](CameraMoveLimit& limit) {
           // With room in the south to lift the last line over a popup.
           limit.Bounds = Bounds::FromSize({36, -8, 0}, {88, 156, 100});
         });
}

/// What `Global` cannot look up by its type.
void Wire(SceneObject& scene) {
  Global& global = *scene.FindInChildren<Global>();
  global.Templates = scene.FindInChildren<Templates>();
  // Both storages have the same type, so only their names tell which is which. These must be the
  // names passed to NamedStorage.
  global.MetaStorage = scene.Descendant("MetaStorage").Find<Storage>();
  global.TotalProduction = scene.Descendant("TotalProduction").Find<Storage>();
  // This field holds an object and not a behaviour, which leaves the name as the only handle.
  global.Selection = scene.Descendant("Selection");
  // WireScreens looks up Global, the tutorial, the quest system and the debugger by itself and
  // uses them unchecked, so none of these may be dropped from Managers.
  WireScreens(scene);
}

}  // namespace

Template MainScene() {
  // The map manager stands apart from the other managers, behind the scenery and the canvas, and
  // is set up by WireMapManager. Wire is attached to the outermost template because its lookups
  // reach across several of these parts.
  return Template("main", {FunnelSender(), Managers(), MapCamera(), LevelScenery(), MainCanvas(),
                           Manager<MapManager>(WireMapManager)}) |
         Wire;
}

}  // namespace pomvel::game

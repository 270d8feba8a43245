/*
 * Copies what a script may want to know about the running game into one plain record.
 * ReadGameState begins with what any scene has, stops there if the app is absent or uninitialized,
 * and only then reads the game's global objects, its buildings, its areas and the tutorial. The
 * Describe overloads turn a building or the tutorial into its part of the record. They also flip y
 * for whatever is on the screen, which the engine counts from the bottom and the record from the
 * top.
 */
#include "tools/driver/game_state.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/app/tutorial.h"
#include "game/model/economy/storage.h"
#include "game/model/map/area.h"
#include "game/model/map/upgrade_and_lockable.h"
#include "game/model/progress/achievements.h"
#include "game/ui/screens/ui_tutorial_arrow.h"
#include "game/ui/screens/ui_tutorial_overlay.h"

namespace pomvel::game {
namespace {

/// A marker goes to its configured offset only once its building has been simulated.
Vec3 MiddleOf(const UpgradeAndLockable& building) {
  const Vec3 offset = building.config->markerOffset;
  // The marker's own position counts only if the offset is zero and there is a marker. Otherwise
  // the offset, zero or not, is taken from the building's local space to the world.
  if (offset != Vec3(0) || !building.Marker) return building.GetTransform().TransformPoint(offset);
  return building.Marker->GetTransform().Position();
}

GameState::Building Describe(const UpgradeAndLockable& building) {
  const Vec3 world = MiddleOf(building);
  const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
  return {.name = building.GetPersistId(),
          .type = building.GetPersistType(),
          .level = building.Level,
          .era = building.EraLevel,
          .locked = building.IsLocked,
          .hidden = building.IsHidden,
          .world = {world.x, world.y},
          .screen = {screen.x, Screen::Size().y - screen.y},
          .storage = building.Storage.GetAll()};
}

GameState::Lesson Describe(const Tutorial& tutorial) {
  GameState::Lesson lesson{.finished = App::Instance()->TutorialFinished()};
  // With the overlay inactive the step stays absent, even if the tutorial still has a current one.
  if (tutorial.tutorialOverlay->Object().IsActiveInHierarchy()) lesson.step = tutorial.GetCurrentTutorialStepId();

  const Ref<SceneObject> target = tutorial.tutorialArrow->Target();
  if (!target || !tutorial.tutorialArrow->Object().IsActiveInHierarchy()) return lesson;
  // A target without a RectTransform has no rectangle on the screen to report, so the field stays
  // absent.
  if (const Ref<ui::RectTransform> widget = target->Find<ui::RectTransform>()) {
    const Rect rect = widget->ScreenRect();
    // The upper edge becomes the rectangle's y. On a screen 960 high, one that reaches from 100 to
    // 150 above the bottom starts at 810 from the top.
    lesson.target = {rect.x, Screen::Size().y - rect.Max().y, rect.width, rect.height};
  }
  return lesson;
}

}  // namespace

GameState ReadGameState() {
  GameState state{.objects = static_cast<std::int64_t>(Scene::Current().ObjectCount())};
  const Ref<App> app = App::Instance();
  // Has to come before the global objects are read, as they are dereferenced without a check.
  if (!app || app->CurrentState() == App::State::UNINITIALIZED) return state;

  const Global& global = *Global::Instance();
  state.app = EnumName(app->CurrentState());
  if (!app->loadedLevelId.empty()) state.level = app->loadedLevelId;
  state.time = app->GetGameTime();
  state.year = global.Achievements->GetCurrentYear();
  state.era = global.Achievements->CurrentEraLevel;
  state.stock = global.MetaStorage->_storage.GetAll();
  state.produced = global.TotalProduction->_storage.GetAll();
  for (const SimulationObject& object : SimulationObject::Instances()) {
    // The list holds simulation objects of other kinds too, and the cast passes over them.
    if (const auto* building = dynamic_cast<const UpgradeAndLockable*>(&object))
      state.buildings.push_back(Describe(*building));
  }
  for (const Area& area : Area::Instances()) {
    state.areas.push_back({area.Name, area.Visible, {area.Bounds.center.x, area.Bounds.center.y}});
  }
  state.tutorial = Describe(*global.Tutorial);
  return state;
}

}  // namespace pomvel::game

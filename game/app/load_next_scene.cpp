/*
 * Follows an asynchronous scene load frame by frame, moves the bar with it and reports the elapsed
 * time once, when the bar is first full.
 */
#include "game/app/load_next_scene.h"

#include "engine/scene/scene_loader.h"
#include "engine/ui/slider.h"
#include "game/app/trackable_events.h"

namespace pomvel::game {

void LoadNextScene::OnStart() { TrackableEvents::Instance()->Init(); }

Routine LoadNextScene::loadAsynchronously(int sceneIndex) {
  float timer = 0;
  bool isCounted = true;
  slider->Object().SetActive(true);
  SceneLoader& loader = SceneLoader::Current();
  const std::shared_ptr<const SceneLoad> operation = loader.LoadAsync(loader.NameAt(sceneIndex));

  while (!operation->isDone) {
    // The bar is full as soon as progress reaches `kBuilt`, which can be before `isDone`.
    slider->SetValue(Clamp01(operation->progress / SceneLoad::kBuilt));
    timer += Time::Delta();
    // `isCounted` starts as true and means that the report is still due.
    if (slider->Value() >= 1 && isCounted) {
      TrackableEvents::Instance()->LoadingDuration(timer);
      Log::Info("Counted");
      isCounted = false;
    }
    co_await NextFrame{};
  }
  Object().Destroy();
}

}  // namespace pomvel::game

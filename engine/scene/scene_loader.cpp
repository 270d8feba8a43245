/*
 * Builds a registered scene under a scaffold object, one root for each `Continue`, then swaps it
 * for the present one. `LoadAsync` begins the work and the engine continues it each frame, while
 * `Load` loops until it is done. One load at most is under way, held in `loading_`.
 */
#include "engine/scene/scene_loader.h"

#include "engine/scene/engine.h"

namespace pomvel {

SceneLoader& SceneLoader::Current() { return Engine::Current().GetSceneLoader(); }

void SceneLoader::Register(std::string_view name, std::function<Template()> scene) {
  scenes_.insert_or_assign(name, std::move(scene));
}

const std::string& SceneLoader::NameAt(int index) const {
  if (index < 0 || index >= std::ssize(scenes_)) throw IndexOutOfRangeError();
  return std::next(scenes_.begin(), index)->first;
}

void SceneLoader::Load(std::string_view name) {
  const auto status = LoadAsync(name);
  while (!status->isDone) Continue();
}

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(std::string_view name) {
  // Made before `Abandon`, so an unknown name leaves a load under way untouched.
  const Template scene = scenes_.at(name)();
  Abandon();
  loading_ = Loading{std::string(name), scene, scene.BeginConstruction(nullptr)};
  return loading_->status;
}

void SceneLoader::Continue() {
  if (!loading_) return;
  const Template::Recipe& recipe = loading_->scene.GetRecipe();
  try {
    if (loading_->builtRoots < recipe.children.size()) {
      recipe.children[loading_->builtRoots++].BuildUnder(*loading_->scaffold);
      // With four roots, progress after the third is 0.9 * 0.75 = 0.675. The steps and the swap
      // wait for a fifth call.
      const float share = static_cast<float>(loading_->builtRoots) / static_cast<float>(recipe.children.size());
      loading_->status->progress = SceneLoad::kBuilt * share;
      return;
    }
    for (const Template::Step& step : recipe.steps) step(*loading_->scaffold);
  } catch (...) {
    Abandon();
    throw;
  }
  // `loading_` is emptied first, because hooks run by `Finish` may begin another load, which must
  // not abandon this one.
  Finish(*std::exchange(loading_, std::nullopt));
}

void SceneLoader::Abandon() {
  if (const auto loading = std::exchange(loading_, std::nullopt)) loading->scaffold->DestroyNow();
}

void SceneLoader::Finish(const Loading& loading) {
  Scene& scene = Scene::Current();
  std::vector<SceneObject*> leaving = scene.roots_;
  std::erase_if(leaving, [](const SceneObject* root) {
    return root->isKeptAcrossLoads_ || root->isHidden_ || root->isUnderConstruction_;
  });
  scene.DestroyTogether(std::move(leaving));

  // A copy, since `Relink` takes each root out of the scaffold's children.
  const std::vector<SceneObject*> arriving = loading.scaffold->children_;
  for (SceneObject* root : arriving) root->Relink(nullptr);
  loading.scaffold->DestroyNow();
  activeName_ = loading.name;
  *loading.status = {.progress = 1, .isDone = true};
  // Comes last, so the new scene's hooks find the old roots gone, the name changed and the status
  // done.
  SceneObject::UpdateActivity(arriving);
}

}  // namespace pomvel

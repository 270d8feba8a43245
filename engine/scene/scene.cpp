/*
 * Takes objects into the scene and destroys them in two passes. `Retire` runs the last hooks over
 * whole trees while everything can still be reached, then `Bury` ends the lives and unlinks the
 * objects. Buried objects keep their memory until `DestroyDoomed` has worked through the queued
 * destructions.
 */
#include "engine/scene/scene.h"

#include "engine/scene/engine.h"

namespace pomvel {

Scene& Scene::Current() { return Engine::Current().GetScene(); }

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
  object->placeInScene_ = objects_.size();
  return *objects_.emplace_back(std::move(object));
}

void Scene::DestroyTogether(std::vector<SceneObject*> objects) {
  // Marking and filtering in one go drops duplicates and objects already dying: of {a, a} only one
  // a remains.
  std::erase_if(objects, [](SceneObject* object) { return std::exchange(object->isDying_, true); });
  SceneObject::UpdateActivity(objects);
  for (SceneObject* object : objects) Retire(*object);
  for (SceneObject* object : objects) Bury(*object);
}

void Scene::Retire(SceneObject& object) {
  object.isDying_ = true;
  // By index: the hooks may add behaviours and children.
  for (std::size_t i = 0; i < object.behaviours_.size(); ++i) object.behaviours_[i]->Retire();
  // Hooks may move children while this runs, so it walks a copy and skips those that have left.
  for (SceneObject* child : std::vector(object.children_)) {
    if (child->parent_ == &object) Retire(*child);
  }
}

void Scene::Bury(SceneObject& object) {
  // An object in the list may already have been buried along with an ancestor that is in it too.
  if (object.GetLife().IsOver()) return;
  object.isDying_ = true;
  for (std::size_t i = 0; i < object.behaviours_.size(); ++i) object.behaviours_[i]->Retire();  // Latecomers only.
  while (!object.children_.empty()) Bury(*object.children_.back());

  for (const auto& behaviour : object.behaviours_) behaviour->EndLife();
  object.EndLife();
  // `Siblings` depends on `parent_`, so this must come before the parent is cleared.
  std::erase(object.Siblings(), &object);
  object.parent_ = nullptr;

  // The last object takes the vacated place, which avoids shifting the rest: burying place 1 of 5
  // moves the object at 4 to 1.
  objects_.back()->placeInScene_ = object.placeInScene_;
  std::swap(objects_[object.placeInScene_], objects_.back());
  buried_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

void Scene::Remove(SceneBehaviour& behaviour) {
  behaviour.Retire();
  behaviour.EndLife();
  std::erase_if(behaviour.Object().behaviours_, [&](const auto& owned) { return owned.get() == &behaviour; });
}

void Scene::DestroyDoomed() {
  // Hooks may doom more while these are destroyed, so it goes on until both queues stay empty.
  while (!doomedBehaviours_.empty() || !doomedObjects_.empty()) {
    for (const Ref<SceneBehaviour>& behaviour : std::exchange(doomedBehaviours_, {})) {
      if (behaviour) Remove(*behaviour);
    }
    std::vector<SceneObject*> objects;
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
      if (object) objects.push_back(object.Get());
    }
    DestroyTogether(std::move(objects));
  }
  buried_.clear();
}

}  // namespace pomvel

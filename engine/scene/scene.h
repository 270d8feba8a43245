#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pomvel {

/// Owns every object of the running game. Memory is given back only between frames, so code may go on using an object
/// that was destroyed under its feet.
class Scene {
 public:
  static Scene& Current();

  /// Good until the roots change.
  std::span<SceneObject* const> Roots() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  /// The first `T` in hierarchy order. A scene that is still loading is not searched.
  template <class T>
  Ref<T> Find(Search search = Search::kActive) const {
    for (const SceneObject* root : roots_) {
      if (!IsSearched(*root, search)) continue;
      if (const Ref<T> found = root->FindInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> FindAll(Search search = Search::kActive) const {
    std::vector<Ref<T>> all;
    for (const SceneObject* root : roots_) {
      if (!IsSearched(*root, search)) continue;
      const std::vector<Ref<T>> found = root->FindAllInChildren<T>(search);
      all.insert(all.end(), found.begin(), found.end());
    }
    return all;
  }

 private:
  friend class Engine;
  friend class SceneBehaviour;
  friend class SceneLoader;
  friend class SceneObject;

  static bool IsSearched(const SceneObject& root, Search search) {
    return !root.isUnderConstruction_ && (root.isActive_ || search == Search::kIncludingInactive);
  }

  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  /// All are disabled, then all hear of their destruction, and only then do the `Ref`s go empty.
  void DestroyTogether(std::vector<SceneObject*> objects);
  void Retire(SceneObject& object);
  void Bury(SceneObject& object);
  void Remove(SceneBehaviour& behaviour);
  void DestroyDoomed();

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<SceneBehaviour>> doomedBehaviours_;
  std::vector<std::unique_ptr<SceneObject>> buried_;
};

}  // namespace pomvel

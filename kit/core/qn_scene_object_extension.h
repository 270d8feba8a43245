#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/generator.h"
#include "engine/scene/scene_object.h"

/// Searches, walks and edits of the scene's tree. Deep ones go in pre-order, through inactive objects too. An operation
/// that takes a `Ref` accepts an empty one.
namespace pomvel::QNSceneObjectExtension {

// Upwards. All but `FindParentByName` begin with the object itself.
bool IsChildOfParent(SceneObject& child, const SceneObject& parent);
bool HasParentWithName(SceneObject& child, std::string_view parentName);
bool CompareTagUpwards(SceneObject& sceneObject, std::string_view tag);
Ref<SceneObject> FindParentByName(Ref<SceneObject> sceneObject, std::string_view name);
/// "Root.Child.?.Leaf", with "?" for an empty name.
std::string PrintPathToRoot(Ref<SceneObject> o);

// Downwards, beginning with `root`.
Ref<SceneObject> FindChildByNameDeep(SceneObject& root, std::string_view name);
Ref<SceneObject> FindChildBySubstringInName(SceneObject& root, std::string_view substring);

// These count an object's children when they come to them, and fetch each when it is its turn.
Generator<Ref<SceneObject>> EnumChilds(Ref<SceneObject> sceneObject);
Generator<Ref<SceneObject>> EnumChildsDeep(Ref<SceneObject> sceneObject);
Generator<Ref<SceneObject>> EnumSceneObjectsDeep(Ref<SceneObject> root);
void VisitSceneObjectsDeep(SceneObject& root, const std::function<void(SceneObject&)>& callback);

namespace detail {
template <class T>
Generator<Ref<T>> WalkComponentsDeep(Ref<SceneObject> root) {
  for (const Ref<SceneObject>& object : EnumSceneObjectsDeep(root)) {
    for (const Ref<T>& component : object->FindAll<T>()) {
      if (component) co_yield component;
    }
  }
}
}  // namespace detail

template <class T>
Generator<Ref<T>> EnumComponentsDeep(Ref<SceneObject> root) {
  return Generator<Ref<T>>(detail::WalkComponentsDeep<T>, std::move(root));
}

template <class T>
void VisitComponentsDeep(SceneObject& root, const auto& callback) {
  for (const Ref<T>& component : EnumComponentsDeep<T>(root)) callback(*component);
}

/// The first `T` of each child.
template <class T>
void VisitComponentsInDirectChildren(SceneObject& root, const auto& callback) {
  for (const Ref<SceneObject>& child : EnumChilds(root)) {
    if (const Ref<T> component = child->Find<T>()) callback(*component);
  }
}

template <class T>
T& EnsureComponent(SceneObject& sceneObject) {
  const Ref<T> existing = sceneObject.Find<T>();
  return existing ? *existing : sceneObject.Add<T>();
}

template <class T>
void RemoveComponent(SceneObject& sceneObject) {
  if (const Ref<T> component = sceneObject.Find<T>()) component->Destroy();
}

/// Passes over inactive descendants.
template <class T>
void RemoveAllComponentsOfType(SceneObject& root) {
  for (const Ref<T>& component : root.FindAllInChildren<T>()) component->Destroy();
}

void RemoveAllChildren(SceneObject& sceneObject);
/// At once in the editor, otherwise at the end of the frame.
void DestroyChildWithName(SceneObject& root, std::string_view name);
SceneObject& CreateChild(SceneObject& sceneObject, std::string name);
SceneObject& GetOrCreateChild(SceneObject& sceneObject, std::string name,
                              const std::function<void(SceneObject&)>& onCreate = {});

void ResetTransformLocal(SceneObject& sceneObject);
void SetLayerRecursively(Ref<SceneObject> sceneObject, int layer);
/// In world coordinates. Throws when the object has no mesh.
Vec3 GetAABBMeshCenter(const SceneObject& o);

}  // namespace pomvel::QNSceneObjectExtension

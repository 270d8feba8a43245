/*
 * A climbing search and a descending search, both taking their test as a predicate, serve the
 * lookups by name, tag, identity and substring, which differ only in that test and in where they
 * start. The walks are coroutines that yield one object at a time; the public Enum functions wrap
 * them, and visiting and layer setting loop over the result. The remaining functions make, find,
 * remove or measure objects directly.
 */
#include "kit/core/qn_scene_object_extension.h"

#include <ranges>

#include "engine/base/strings.h"
#include "engine/render/mesh.h"
#include "engine/scene/engine.h"
#include "kit/core/qn_transform_extension.h"

namespace pomvel::QNSceneObjectExtension {
namespace {

// Tests `object` itself first. The loop also stops when the parent runs out, so no match and an
// empty start both give an empty result.
Ref<SceneObject> FindUpwards(Ref<SceneObject> object, const auto& matches) {
  while (object && !matches(*object)) object = object->Parent();
  return object;
}

Ref<SceneObject> FindDownwards(SceneObject& root, const auto& matches) {
  if (matches(root)) return root;
  for (SceneObject* child : root.Children()) {
    // The first match in pre-order wins: one deep under the first child is returned before the
    // second child is even tested.
    if (const Ref<SceneObject> found = FindDownwards(*child, matches)) return found;
  }
  return nullptr;
}

// The predicate keeps a view and not a copy, so the string behind `name` must live until the
// search is over.
auto IsNamed(std::string_view name) {
  return [name](const SceneObject& object) { return object.Name() == name; };
}

// Declared ahead because this walk and `WalkChildsDeep` call each other.
Generator<Ref<SceneObject>> WalkSceneObjectsDeep(Ref<SceneObject> root);

Generator<Ref<SceneObject>> WalkChilds(Ref<SceneObject> sceneObject) {
  // An empty object counts as having no children, which lets the deep walks take one and simply
  // yield nothing.
  const int count = sceneObject ? sceneObject->ChildCount() : 0;
  for (int i = 0; i < count; ++i) co_yield sceneObject->Child(i);
}

Generator<Ref<SceneObject>> WalkChildsDeep(Ref<SceneObject> sceneObject) {
  for (const Ref<SceneObject>& child : WalkChilds(sceneObject)) {
    for (const Ref<SceneObject>& object : WalkSceneObjectsDeep(child)) co_yield object;
  }
}

// With children B and C under A, and D under B, the order is A, B, D, C.
Generator<Ref<SceneObject>> WalkSceneObjectsDeep(Ref<SceneObject> root) {
  if (root) co_yield root;
  for (const Ref<SceneObject>& object : WalkChildsDeep(root)) co_yield object;
}

}  // namespace

bool IsChildOfParent(SceneObject& child, const SceneObject& parent) {
  // Compares addresses, so an object counts as a child of itself, and another object of the same
  // name does not match.
  return FindUpwards(child, [&](const SceneObject& object) { return &object == &parent; }) != nullptr;
}

bool HasParentWithName(SceneObject& child, std::string_view parentName) {
  return FindUpwards(child, IsNamed(parentName)) != nullptr;
}

bool CompareTagUpwards(SceneObject& sceneObject, std::string_view tag) {
  return FindUpwards(sceneObject, [&](const SceneObject& object) { return object.Tag() == tag; }) != nullptr;
}

Ref<SceneObject> FindParentByName(Ref<SceneObject> sceneObject, std::string_view name) {
  return sceneObject ? FindUpwards(sceneObject->Parent(), IsNamed(name)) : nullptr;
}

std::string PrintPathToRoot(Ref<SceneObject> o) {
  if (!o) return {};
  const std::string name = o->Name().empty() ? "?" : o->Name();
  // The recursion reaches the root first and each level appends its own name on the way back, so a
  // leaf ends up last.
  return o->Parent() ? PrintPathToRoot(o->Parent()) + "." + name : name;
}

Ref<SceneObject> FindChildByNameDeep(SceneObject& root, std::string_view name) {
  return FindDownwards(root, IsNamed(name));
}

Ref<SceneObject> FindChildBySubstringInName(SceneObject& root, std::string_view substring) {
  return FindDownwards(root, [&](const SceneObject& object) { return Contains(object.Name(), substring); });
}

Generator<Ref<SceneObject>> EnumChilds(Ref<SceneObject> sceneObject) {
  return Generator<Ref<SceneObject>>(WalkChilds, std::move(sceneObject));
}

Generator<Ref<SceneObject>> EnumChildsDeep(Ref<SceneObject> sceneObject) {
  return Generator<Ref<SceneObject>>(WalkChildsDeep, std::move(sceneObject));
}

Generator<Ref<SceneObject>> EnumSceneObjectsDeep(Ref<SceneObject> root) {
  return Generator<Ref<SceneObject>>(WalkSceneObjectsDeep, std::move(root));
}

void VisitSceneObjectsDeep(SceneObject& root, const std::function<void(SceneObject&)>& callback) {
  for (const Ref<SceneObject>& object : EnumSceneObjectsDeep(root)) callback(*object);
}

void RemoveAllChildren(SceneObject& sceneObject) {
  for (SceneObject* child : sceneObject.Children() | std::views::reverse) child->Destroy();
}

void DestroyChildWithName(SceneObject& root, std::string_view name) {
  const Ref<SceneObject> child = root.FindChild(name);
  if (!child) return;
  Engine::Current().IsEditor() ? child->DestroyNow() : child->Destroy();
}

SceneObject& CreateChild(SceneObject& sceneObject, std::string name) {
  return SceneObject::Create(std::move(name), sceneObject);
}

SceneObject& GetOrCreateChild(SceneObject& sceneObject, std::string name,
                              const std::function<void(SceneObject&)>& onCreate) {
  // An existing child is returned as it is, and `onCreate` runs for a new one only.
  if (const Ref<SceneObject> existing = sceneObject.FindChild(name)) return *existing;
  SceneObject& child = CreateChild(sceneObject, std::move(name));
  // Calling an empty `std::function` would throw, and the default argument is an empty one.
  if (onCreate) onCreate(child);
  return child;
}

void ResetTransformLocal(SceneObject& sceneObject) {
  QNTransformExtension::ResetTransformLocal(sceneObject.GetTransform());
}

void SetLayerRecursively(Ref<SceneObject> sceneObject, int layer) {
  for (const Ref<SceneObject>& object : EnumSceneObjectsDeep(sceneObject)) object->SetLayer(layer);
}

Vec3 GetAABBMeshCenter(const SceneObject& o) {
  const Ref<MeshHolder> holder = o.Find<MeshHolder>();
  // A holder with no mesh assigned is as much an error as no holder.
  if (!holder || !holder->mesh) throw Error("there is no mesh to calculate center");
  // Mesh bounds are in the mesh's own space, so the centre has to go through the object's
  // transform.
  return o.GetTransform().TransformPoint(holder->mesh->GetBounds().center);
}

}  // namespace pomvel::QNSceneObjectExtension

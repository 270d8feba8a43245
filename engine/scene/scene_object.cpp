/*
 * Maintains the tree of scene objects: creation, parents, sibling order, lookup, messages and
 * activity. Parent pointers and child lists change together, with the scene's roots serving as the
 * sibling list of objects without a parent. Whatever can change an object's activity ends in
 * `UpdateActivity`, which first settles the flags of whole subtrees and then lets the affected
 * behaviours catch up. Hooks may change the tree at nearly every point, so lists are gathered
 * beforehand or walked by index.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/scene/scene.h"

namespace pomvel {
namespace {

// The receivers are fixed before the first call, but one may destroy another, so each `Ref` is
// checked when its turn comes. An exception from one does not keep the message from the rest.
void Deliver(const std::vector<Ref<SceneBehaviour>>& receivers, const Message& message) {
  for (const Ref<SceneBehaviour>& receiver : receivers) {
    if (receiver) Log::Guard([&] { receiver->OnMessage(message); });
  }
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = Scene::Current().Adopt(std::make_unique<SceneObject>(Key{}, std::move(name)));
  object.parent_ = parent.Get();
  object.Siblings().push_back(&object);
  // Set directly, without `UpdateActivity`, as a new object has no behaviours to tell.
  object.isActiveInHierarchy_ = !parent || parent->isActiveInHierarchy_;
  return object;
}

void SceneObject::Destroy() { Scene::Current().doomedObjects_.emplace_back(this); }

void SceneObject::DestroyNow() { Scene::Current().DestroyTogether({this}); }

void SceneObject::SetActive(bool active) {
  // Below an inactive parent this changes the object's own flag, but `PropagateActivity` then
  // finds no effective change and no hook runs.
  if (std::exchange(isActive_, active) != active) UpdateActivity();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (isDying_ || parent.Get() == parent_) return;
  // Meeting this object on the way up from the new parent means the move would close a loop. An
  // empty parent skips the check and makes the object a root.
  for (const SceneObject* ancestor = parent.Get(); ancestor; ancestor = ancestor->parent_) {
    if (ancestor == this) throw ArgumentError("cannot put " + name_ + " below itself");
  }

  // Read before `Relink`, since world placement depends on the parent that is about to change.
  const Vec3 position = transform_.Position();
  const Quat rotation = transform_.Rotation();
  const Vec3 scale = transform_.Scale();
  Relink(parent.Get());
  if (keep == Keep::kWorldPlacement) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    transform_.SetScale(scale);
  }
  ReportHierarchyChange();
  UpdateActivity();
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw IndexOutOfRangeError(name_ + " has no child " + std::to_string(index));
  return *children_[index];
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // For "arm/hand" this finds the child "arm" and looks for "hand" below it. Of several children
  // with the same name only the first is followed, even if the rest of the path exists under
  // another.
  const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name_);
  if (child == children_.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

SceneObject& SceneObject::Descendant(std::string_view name) const {
  const SceneObject* found = nullptr;
  Walk(Search::kIncludingInactive, [&](const SceneObject& object) {
    if (&object != this && object.name_ == name) found = &object;
    return !found;
  });
  if (!found) throw KeyNotFoundError("no object named " + std::string(name) + " below " + name_);
  return const_cast<SceneObject&>(*found);
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (isDying_) return;
  std::vector<SceneObject*>& siblings = Siblings();
  // With four siblings, 9 becomes 3 and -1 becomes 0. The list holds at least this object, so the
  // upper bound is not negative.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  // Removing first makes `index` the place in the final order: moving A to 2 in A B C D gives B C
  // A D.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  ReportHierarchyChange();
}

void SceneObject::Send(std::string_view name, std::any argument) {
  Deliver(FindAll<SceneBehaviour>(), {name, std::move(argument)});
}

void SceneObject::SendUp(std::string_view name, std::any argument) {
  std::vector<Ref<SceneBehaviour>> receivers;
  // The whole way up is gathered before delivery, so a receiver that moves objects does not alter
  // the route.
  for (const SceneObject* object = this; object; object = object->parent_) object->Collect(receivers);
  Deliver(receivers, {name, std::move(argument)});
}

void SceneObject::SendDown(std::string_view name, std::any argument) {
  Deliver(FindAllInChildren<SceneBehaviour>(Search::kIncludingInactive), {name, std::move(argument)});
}

SceneBehaviour& SceneObject::Attach(std::unique_ptr<SceneBehaviour> owned, SceneBehaviour::Hooks hooks) {
  SceneBehaviour& behaviour = *behaviours_.emplace_back(std::move(owned));
  behaviour.object_ = this;
  behaviour.hooks_ = hooks;
  // Creation must come first, because `UpdateRunning` does not enable a behaviour that is not yet
  // created.
  behaviour.CreateIfActive();
  behaviour.UpdateRunning();
  return behaviour;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Scene::Current().roots_;
}

void SceneObject::Relink(SceneObject* parent) {
  // `Siblings` looks at `parent_`, so the object leaves the old list before the pointer changes
  // and joins the new one, at its end, afterwards.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  transform_.Invalidate();
}

void SceneObject::ReportHierarchyChange() {
  // By index, because a hook may add behaviours and so invalidate iterators.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) Log::Guard([&] { behaviours_[i]->OnHierarchyChanged(); });
}

void SceneObject::UpdateActivity() { UpdateActivity(std::array{this}); }

void SceneObject::UpdateActivity(std::span<SceneObject* const> objects) {
  // All flags change before the first hook runs, so every hook sees a consistent hierarchy.
  std::vector<SceneBehaviour*> affected;
  for (SceneObject* object : objects) object->PropagateActivity(affected);
  // Routines of deactivated objects stop before any `OnDisable` runs.
  for (SceneBehaviour* behaviour : affected) {
    if (!behaviour->Object().isActiveInHierarchy_) behaviour->StopAllRoutines();
  }
  // A separate pass, so that everything activated together has had `OnCreate` before the first
  // `OnEnable`. Both calls check the current state themselves, so earlier hooks may have changed
  // it again.
  for (SceneBehaviour* behaviour : affected) behaviour->CreateIfActive();
  for (SceneBehaviour* behaviour : affected) behaviour->UpdateRunning();
}

void SceneObject::PropagateActivity(std::vector<SceneBehaviour*>& affected) {
  const bool active = isActive_ && !isUnderConstruction_ && !isDying_ && (!parent_ || parent_->isActiveInHierarchy_);
  // An unchanged object ends the descent, as its children depend on it only through this flag. If
  // A is deactivated and its child B was already inactive, B's behaviours are not collected.
  if (std::exchange(isActiveInHierarchy_, active) == active) return;
  for (const auto& behaviour : behaviours_) affected.push_back(behaviour.get());
  for (SceneObject* child : children_) child->PropagateActivity(affected);
}

}  // namespace pomvel

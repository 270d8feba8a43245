/*
 * Converts between local and world placement. World setters work out the local value and pass it
 * to the local setters, which mark the cached matrices stale. `LocalToWorld` rebuilds them on
 * demand, parents first.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace pomvel {
namespace {

Vec3 Unscaled(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

}  // namespace

Quat Transform::Rotation() const { return Parent() ? Parent()->Rotation() * rotation_ : rotation_; }

Vec3 Transform::Scale() const { return Parent() ? Parent()->Scale() * scale_ : scale_; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetScale(Vec3 scale) { SetLocalScale(Parent() ? Unscaled(scale, Parent()->Scale()) : scale); }

const Mat4& Transform::LocalToWorld() const {
  if (isStale_) {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1);
    localToWorld_ = Parent() ? Parent()->LocalToWorld() * local : local;
    isStale_ = false;
  }
  return localToWorld_;
}

// Undoes each level from the root down: position, then rotation, then scale. With position 1,
// scale 2 and no rotation, world 5 gives (5 - 1) / 2 = 2. No matrix is inverted, so a scale of 0
// is allowed.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
  return Unscaled(glm::inverse(rotation_) * (inParent - position_), scale_);
}

void Transform::Invalidate() {
  // Everything below a stale transform is stale already, so the walk can end here.
  if (isStale_) return;
  isStale_ = true;
  for (SceneObject* child : object_.Children()) child->GetTransform().Invalidate();
}

const Transform* Transform::Parent() const { return object_.parent_ ? &object_.parent_->GetTransform() : nullptr; }

}  // namespace pomvel

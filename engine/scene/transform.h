#pragma once

#include "engine/base/math.h"

namespace pomvel {

class SceneObject;

/// Where a scene object is, relative to its parent. The world placement is worked out when it is asked for and kept
/// until the object or an ancestor moves.
class Transform {
 public:
  explicit Transform(SceneObject& object) : object_(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return object_; }

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position) { Change(position_, position); }
  void SetLocalRotation(Quat rotation) { Change(rotation_, rotation); }
  void SetLocalScale(Vec3 scale) { Change(scale_, scale); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  /// The product of the scales from the root down: exact unless a rotation lies below an uneven scale.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetScale(Vec3 scale);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// An axis that is scaled to nothing maps to 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class SceneObject;

  void Change(auto& field, const auto& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  void Invalidate();
  const Transform* Parent() const;

  SceneObject& object_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 localToWorld_{1};
  mutable bool isStale_ = true;  // When one is stale, so are all below it.
};

}  // namespace pomvel

#pragma once

#include <optional>
#include <span>

#include "engine/base/shapes.h"
#include "engine/scene/scene_behaviour.h"

namespace pomvel {

class Collider3D;

struct RaycastHit {
  Ref<Collider3D> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Vec2 textureCoordinate{0};
};

/// A solid shape that follows its object's transform. It takes part in physics while it runs.
class Collider3D : public SceneBehaviour {
 public:
  /// Those that run, in the order they began to. Good until one begins or ceases to.
  static std::span<Collider3D* const> Running();

  virtual Bounds WorldBounds() const = 0;
  /// The point of the solid that is nearest to `point`: `point` itself when that is inside.
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
  /// Touching counts.
  bool Overlaps(const Collider3D& other) const;

  /// Where the ray enters the shape. One that starts inside hits nothing; one that starts on the surface may.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

  void OnEnable() override;
  void OnDisable() override;

  /// In the object's own space.
  Vec3 center{0};
  /// A trigger notices what enters it, but stops nothing.
  bool IsTrigger = false;

 protected:
  Vec3 WorldCenter() const { return GetTransform().TransformPoint(center); }

 private:
  /// Where the ray's whole line enters, which may be behind its origin. Fills in neither collider nor point.
  virtual std::optional<RaycastHit> FindEntry(const Ray& ray) const = 0;
};

/// Each face carries the whole texture: u runs along x, or along z on the sides; v along y, or along z on top and
/// bottom.
class BoxCollider3D final : public Collider3D {
 public:
  Bounds WorldBounds() const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  /// Half the box's edges in world units, along its own turned axes.
  Vec3 WorldExtents() const { return glm::abs(size * GetTransform().Scale()) / 2.f; }

  Vec3 size{1};

 private:
  std::optional<RaycastHit> FindEntry(const Ray& ray) const override;
};

/// Stays round under an uneven scale, by the largest. Its texture coordinates are longitude and latitude.
class SphereCollider3D final : public Collider3D {
 public:
  Bounds WorldBounds() const override { return {WorldCenter(), Vec3(WorldRadius())}; }
  Vec3 ClosestPoint(Vec3 point) const override { return MoveTowards(WorldCenter(), point, WorldRadius()); }
  float WorldRadius() const;

  float radius = 0.5f;

 private:
  std::optional<RaycastHit> FindEntry(const Ray& ray) const override;
};

}  // namespace pomvel

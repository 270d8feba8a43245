#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pomvel {

/// For a behaviour that wants the taps on its own object's 2D colliders.
class MouseDownHandler {
 public:
  /// Comes only once the press has turned out to be a tap, and after the finger-tap event.
  virtual void OnMouseDown() = 0;

 protected:
  ~MouseDownHandler() = default;
};

/// A shape in the x-y plane that moves, turns and scales with its object.
class Collider2D : public SceneBehaviour {
 public:
  /// Of the shape, in the object's own space.
  Vec2 Offset{0};
  bool IsTrigger = false;

  /// Those that run, in the order they began to. Good until one begins or ceases to.
  static std::span<Collider2D* const> Running();

  /// Touching counts.
  bool Overlaps(const Collider2D& other) const;
  /// False while the collider does not run.
  bool OverlapPoint(Vec2 world) const { return IsRunning() && Contains(world); }

  /// Of the objects with a handler and a collider at that point, tells the one nearest to the camera (the least z).
  static void ReportMouseDown(Vec2 world);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Whatever lies within `radius` of a segment. Every shape is made of these.
  struct Capsule {
    Vec2 from;
    Vec2 to;
    float radius;
  };

  Vec2 ToWorld(Vec2 local) const { return GetTransform().TransformPoint(Vec3(local + Offset, 0)); }

 private:
  virtual std::vector<Capsule> WorldShape() const = 0;
  bool Contains(Vec2 world) const { return Overlaps(Capsule{world, world, 0}); }
  bool Overlaps(const Capsule& other) const;
};

/// Stays a circle: an uneven scale counts by its larger side.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius = 0.5f;

 private:
  std::vector<Capsule> WorldShape() const override;
};

/// An open chain of segments and whatever lies within `EdgeRadius` of it.
class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> Points;
  /// In world units, whatever the object's scale.
  float EdgeRadius = 0;

 private:
  std::vector<Capsule> WorldShape() const override;
};

}  // namespace pomvel

#pragma once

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

  /// False while the collider does not run.
  bool OverlapPoint(Vec2 world) const { return IsRunning() && Contains(world); }

  /// Of the objects with a handler and a collider at that point, tells the one nearest to the camera (the least z).
  static void ReportMouseDown(Vec2 world);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Vec2 ToWorld(Vec2 local) const { return GetTransform().TransformPoint(Vec3(local + Offset, 0)); }

 private:
  virtual bool Contains(Vec2 world) const = 0;
};

/// Stays a circle: an uneven scale counts by its larger side.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius = 0.5f;

 private:
  bool Contains(Vec2 world) const override;
};

/// An open chain of segments and whatever lies within `EdgeRadius` of it.
class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> Points;
  /// In world units, whatever the object's scale.
  float EdgeRadius = 0;

 private:
  bool Contains(Vec2 world) const override;
};

}  // namespace pomvel

#pragma once

#include "engine/base/shapes.h"

namespace pomvel {

/// A solid that never moves.
class IQNStaticObject {
 public:
  virtual ~IQNStaticObject() = default;

  virtual Bounds SpatialBounds() const = 0;
  virtual bool SpatialIsSolidAt(Vec3 worldPos) const = 0;
};

/// Knows where solids are in the way. One thread at a time.
class IQNStaticIndex {
 public:
  virtual ~IQNStaticIndex() = default;

  virtual void AddObject(const IQNStaticObject& o) = 0;
  /// The solid must still be as it was when it was added.
  virtual void RemoveObject(const IQNStaticObject& o) = 0;
  /// Whether a circle is blocked once it has made its `movement`, and the push that it gets then; zero when it is not.
  virtual bool Query(Vec3 pos, float radius, Vec3 movement, Vec3& resolveAfterMovement) const = 0;
  virtual void DrawDebug() const = 0;
};

}  // namespace pomvel

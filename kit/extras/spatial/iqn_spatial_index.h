#pragma once

#include "engine/base/shapes.h"
#include "kit/core/qn_list.h"

namespace pomvel {

/// Something that moves, described as a sphere.
class IQNSpatialObject {
 public:
  virtual ~IQNSpatialObject() = default;

  virtual Vec3 SpatialPosition() const = 0;
  virtual float SpatialRadius() const = 0;
  /// For the user's own sorting; no index reads it.
  virtual int SpatialOrder() const = 0;
};

namespace IQNSpatialObjectExtension {

inline Bounds SpatialBounds(const IQNSpatialObject& o) { return {o.SpatialPosition(), Vec3(o.SpatialRadius())}; }

}  // namespace IQNSpatialObjectExtension

/// Tells which objects may be near a point. An index only points at its objects, and looks for each where it is now:
/// report every move, and remove an object before it is destroyed or changes its radius. One thread at a time.
class IQNSpatialIndex {
 public:
  using ObjectList = QNList<IQNSpatialObject*>;

  virtual ~IQNSpatialIndex() = default;

  virtual void AddObject(IQNSpatialObject& o) = 0;
  /// Does nothing when the object is not there.
  virtual void RemoveObject(IQNSpatialObject& o) = 0;
  /// Call it after the move.
  virtual void NotifyObjectMove(IQNSpatialObject& o, Vec3 oldPosition) = 0;
  /// Appends candidates to `result`. Some may be too far away or come twice; the exact test is the caller's.
  virtual void Query(Vec3 pos, float radius, ObjectList& result) = 0;
  virtual void DrawDebug() const = 0;
};

}  // namespace pomvel

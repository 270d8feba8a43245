#pragma once

#include "kit/extras/spatial/iqn_spatial_index.h"

namespace pomvel {

/// A plain list: moves cost nothing, and every query gets everything. Best for a handful of objects.
class QNSpatialIndexBruteFore final : public IQNSpatialIndex {
 public:
  void AddObject(IQNSpatialObject& o) override { Objects.Add(&o); }
  void RemoveObject(IQNSpatialObject& o) override { Objects.Remove(&o); }
  void NotifyObjectMove(IQNSpatialObject&, Vec3) override {}
  void Query(Vec3, float, ObjectList& result) override {
    for (IQNSpatialObject* object : Objects) result.Add(object);
  }
  void DrawDebug() const override {}

 private:
  ObjectList Objects;
};

}  // namespace pomvel

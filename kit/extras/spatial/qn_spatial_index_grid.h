#pragma once

#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"
#include "kit/extras/spatial/iqn_spatial_index.h"

namespace pomvel {

/// A square grid on the XZ plane around the origin, and one list for everything outside it. Objects are filed by their
/// centre alone and a query looks only as many whole cells around as fit in its radius, so it can miss a near object:
/// to be sure, widen it by a cell and by the largest object's radius.
class QNSpatialIndexGrid final : public IQNSpatialIndex {
 public:
  QNSpatialIndexGrid(float cellSize, int gridSizeInCells);

  /// -1 outside the grid.
  int CalculateIndex(Vec3 p) const;
  /// The same for a cell; cell (0, 0) has its low corner at the origin.
  int CalculateIndex(int x, int z) const;

  void AddObject(IQNSpatialObject& o) override;
  void RemoveObject(IQNSpatialObject& o) override;
  void NotifyObjectMove(IQNSpatialObject& o, Vec3 oldPosition) override;
  /// A query that reaches past the grid also gets the outside objects that are near it on either axis.
  void Query(Vec3 pos, float radius, ObjectList& result) override;
  void DrawDebug() const override;

  const float CELL_SIZE;
  const int GRID_SIZE_IN_CELLS;
  const int GRID_SIZE_IN_CELLS_HALF;

 private:
  /// Each object with the index that it is filed under.
  using Cell = OrderedMap<IQNSpatialObject*, int>;

  /// The cell, made at its first use; `overlap` for -1.
  Cell& EnsureIndex(int index);

  Cell overlap;
  std::vector<std::unique_ptr<Cell>> grid;
};

}  // namespace pomvel

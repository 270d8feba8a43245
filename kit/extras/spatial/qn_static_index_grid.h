#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/generator.h"
#include "kit/core/qn_tuple.h"
#include "kit/extras/spatial/iqn_static_index.h"

namespace pomvel {

/// A square grid on the XZ plane around the origin that counts, for each cell, the solids that hold its centre. It
/// keeps nothing else of them. A cell with a count is blocked, and so is everything outside the grid.
class QNStaticIndexGrid final : public IQNStaticIndex {
 public:
  QNStaticIndexGrid(float cellSize, int gridSizeInCells);

  /// Down to a multiple of the cell size, on all three axes.
  Vec3 AlignToGrid(Vec3 p) const { return CELL_SIZE * glm::floor(p / CELL_SIZE); }
  /// Counted from the grid's low corner, and perhaps outside it.
  QNTuple<int, int> CalculateIndexXZ(Vec3 p) const;
  /// At height 0.
  Vec3 CellCenter(int x, int z) const;
  /// -1 outside the grid.
  int CalculateIndex(Vec3 p) const;
  int CalculateIndex(int x, int z) const;

  /// The indexes of the cells in which the solid is found at the height of its middle. Cells outside the grid give -1,
  /// or nothing when the solid spans more than 2^24. The grid and the solid must outlive the walks.
  Generator<int> RasterObject(const IQNStaticObject& o) const;
  /// The push that a cell gives a circle at `p`.
  Vec3 CalculateResolveVector(Vec3 cellCenter, Vec3 p, float radius) const;

  void AddObject(const IQNStaticObject& o) override;
  /// A count never falls below 0.
  void RemoveObject(const IQNStaticObject& o) override;
  /// Looks at a disc of cells one wider than the radius. The push is from the first blocked one, not the nearest.
  bool Query(Vec3 pos, float radius, Vec3 movement, Vec3& resolveAfterMovement) const override;
  void DrawDebug() const override;

  const float CELL_SIZE;
  const int GRID_SIZE_IN_CELLS;
  const float CELL_SIZE_HALF;
  const int GRID_SIZE_IN_CELLS_HALF;

 private:
  bool IsBlocked(int x, int z) const;
  Generator<int> WalkSolidCells(const IQNStaticObject& o) const;

  std::vector<std::uint32_t> grid;
  Vec3 root;  ///< The low corner of cell (0, 0).
};

}  // namespace pomvel

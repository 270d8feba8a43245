/*
 * Keeps one counter per cell and tells whether a circle, after its movement, has blocked cells
 * around it. `AddObject` and `RemoveObject` send the solid through the same walk, one counting up
 * and the other down, so the counters balance only if the solid yields the same cells both times.
 * `Query` scans a disc of cells around the end position and passes the first blocked one to
 * `CalculateResolveVector`.
 */
#include "kit/extras/spatial/qn_static_index_grid.h"

#include <functional>

#include "engine/render/gizmos.h"
#include "kit/extras/geometry/qn_rasterization.h"
#include "kit/extras/spatial/cells.h"

namespace pomvel {

// `root` calls `AlignToGrid`, which reads `CELL_SIZE`, so that member must stay declared before
// it. With 5 cells of 2 the half is 2 and `root` is (-4, 0, -4): the grid runs from -4 to 6.
QNStaticIndexGrid::QNStaticIndexGrid(float cellSize, int gridSizeInCells)
    : CELL_SIZE(cellSize),
      GRID_SIZE_IN_CELLS(gridSizeInCells),
      CELL_SIZE_HALF(cellSize * 0.5f),
      GRID_SIZE_IN_CELLS_HALF(gridSizeInCells / 2),
      grid(cells::CountInSquare(gridSizeInCells)),
      root(AlignToGrid(CELL_SIZE * Vec3(-GRID_SIZE_IN_CELLS_HALF, 0, -GRID_SIZE_IN_CELLS_HALF))) {}

QNTuple<int, int> QNStaticIndexGrid::CalculateIndexXZ(Vec3 p) const {
  const Vec3 inCells = (p - root) / CELL_SIZE;
  // Flooring puts a point just below `root` in cell -1; plain truncation would put it in cell 0.
  return {cells::Floor(inCells.x), cells::Floor(inCells.z)};
}

Vec3 QNStaticIndexGrid::CellCenter(int x, int z) const {
  return root + (Vec3(CELL_SIZE_HALF, 0, CELL_SIZE_HALF) + CELL_SIZE * Vec3(x, 0, z));
}

int QNStaticIndexGrid::CalculateIndex(Vec3 p) const {
  const auto [x, z] = CalculateIndexXZ(p);
  return CalculateIndex(x, z);
}

int QNStaticIndexGrid::CalculateIndex(int x, int z) const { return cells::IndexInSquare(x, z, GRID_SIZE_IN_CELLS); }

bool QNStaticIndexGrid::IsBlocked(int x, int z) const {
  const int index = CalculateIndex(x, z);
  // The test for -1 must come first, as it keeps the array from being read out of bounds.
  return index < 0 || grid[index] != 0;
}

Generator<int> QNStaticIndexGrid::RasterObject(const IQNStaticObject& o) const {
  return Generator<int>(&QNStaticIndexGrid::WalkSolidCells, this, std::cref(o));
}

Generator<int> QNStaticIndexGrid::WalkSolidCells(const IQNStaticObject& o) const {
  const Bounds box = o.SpatialBounds();
  const QNTuple<int, int> low = CalculateIndexXZ(box.Min());
  const QNTuple<int, int> high = CalculateIndexXZ(box.Max());
  cells::Range columns{low.a, high.a};
  cells::Range rows{low.b, high.b};
  // Both callers in this class skip -1, so clipping changes nothing for them and limits the walk
  // to the grid's own cells.
  if (columns.Count() * rows.Count() > cells::kTooMany) {
    const cells::Range inside{0, cells::Wide{GRID_SIZE_IN_CELLS} - 1};
    columns = columns.Within(inside);
    rows = rows.Within(inside);
  }

  // Lifts the sample to the middle of the layer that holds the box's centre: with cells of 2 and a
  // centre at height 2.5, the layer starts at 2 and the sample lies at 3.
  const Vec3 lift(0, AlignToGrid(box.center).y + CELL_SIZE_HALF, 0);
  // With no rows the product above is 0 and nothing is clipped; the test on `rows` then avoids
  // stepping through a possibly huge span of columns.
  for (cells::Wide x = columns.first; x <= columns.last && rows.Count() > 0; ++x) {
    for (cells::Wide z = rows.first; z <= rows.last; ++z) {
      const glm::ivec2 cell(x, z);
      if (o.SpatialIsSolidAt(CellCenter(cell.x, cell.y) + lift)) co_yield CalculateIndex(cell.x, cell.y);
    }
  }
}

void QNStaticIndexGrid::AddObject(const IQNStaticObject& o) {
  for (const int index : RasterObject(o)) {
    // Solids that share a cell add up, so it stays blocked until the last of them is removed.
    if (index >= 0) ++grid[index];
  }
}

void QNStaticIndexGrid::RemoveObject(const IQNStaticObject& o) {
  for (const int index : RasterObject(o)) {
    // The counter is unsigned: going below 0 would wrap to a huge count and leave the cell
    // blocked.
    if (index >= 0 && grid[index] > 0) --grid[index];
  }
}

Vec3 QNStaticIndexGrid::CalculateResolveVector(Vec3 cellCenter, Vec3 p, float radius) const {
  const Vec3 away = Normalized(p - cellCenter);
  return away * (radius - glm::distance(cellCenter + away * CELL_SIZE_HALF, p - away * radius));
}

bool QNStaticIndexGrid::Query(Vec3 pos, float radius, Vec3 movement, Vec3& resolveAfterMovement) const {
  const Vec3 p = pos + movement;
  const auto [middleX, middleZ] = CalculateIndexXZ(p);
  // The circle's centre can be anywhere in its cell, so even radius 0.3 with cells of 1 must look
  // at neighbours: 0 + 1 = 1.
  const int reach = Truncate(std::floor(radius / CELL_SIZE) + 1.0);
  for (const auto& [x, z] : QNRasterization::CircleFilled(middleX, middleZ, reach)) {
    if (!IsBlocked(x, z)) continue;
    resolveAfterMovement = CalculateResolveVector(CellCenter(x, z), p, radius);
    return true;
  }
  // Written on this path too, so the caller does not keep a push from an earlier query.
  resolveAfterMovement = Vec3(0);
  return false;
}

void QNStaticIndexGrid::DrawDebug() const {
  for (int x = 0; x < GRID_SIZE_IN_CELLS; ++x) {
    for (int z = 0; z < GRID_SIZE_IN_CELLS; ++z) {
      Gizmos::SetColor(IsBlocked(x, z) ? colors::kRed : colors::kGreen);
      // Cell centres are at height 0; half a cell of lift stands the cubes on the plane.
      Gizmos::DrawWireCube(CellCenter(x, z) + Vec3(0, CELL_SIZE_HALF, 0), Vec3(CELL_SIZE));
    }
  }
}

}  // namespace pomvel

/*
 * Files each object under the one cell that holds its centre, in a flat array, or in `overlap`
 * when the centre is outside the grid. Adding, removing and moving all work out the index from a
 * position, so an entry is found again only while that position leads to the cell it was filed
 * under. `Query` collects a square block of cells and turns to `overlap` only when that block
 * leaves the grid.
 */
#include "kit/extras/spatial/qn_spatial_index_grid.h"

#include "engine/render/gizmos.h"
#include "kit/extras/spatial/cells.h"

namespace pomvel {

QNSpatialIndexGrid::QNSpatialIndexGrid(float cellSize, int gridSizeInCells)
    : CELL_SIZE(cellSize),
      GRID_SIZE_IN_CELLS(gridSizeInCells),
      GRID_SIZE_IN_CELLS_HALF(gridSizeInCells / 2),
      grid(cells::CountInSquare(gridSizeInCells)) {}

int QNSpatialIndexGrid::CalculateIndex(Vec3 p) const {
  return CalculateIndex(cells::Floor(p.x / CELL_SIZE), cells::Floor(p.z / CELL_SIZE));
}

int QNSpatialIndexGrid::CalculateIndex(int x, int z) const {
  const cells::Wide half = GRID_SIZE_IN_CELLS_HALF;
  // Shifts the lowest cell to 0: with 4 cells a side, -2 to 1 become 0 to 3, and cell (-2, 1) gets
  // index 0 + 3 * 4 = 12. The sums are 64 bits wide, so extreme cell numbers do not overflow.
  return cells::IndexInSquare(x + half, z + half, GRID_SIZE_IN_CELLS);
}

QNSpatialIndexGrid::Cell& QNSpatialIndexGrid::EnsureIndex(int index) {
  if (index < 0) return overlap;
  if (!grid[index]) grid[index] = std::make_unique<Cell>();
  return *grid[index];
}

void QNSpatialIndexGrid::AddObject(IQNSpatialObject& o) {
  const int index = CalculateIndex(o.SpatialPosition());
  EnsureIndex(index).try_emplace(&o, index);
}

void QNSpatialIndexGrid::RemoveObject(IQNSpatialObject& o) {
  EnsureIndex(CalculateIndex(o.SpatialPosition())).erase(&o);
}

void QNSpatialIndexGrid::NotifyObjectMove(IQNSpatialObject& o, Vec3 oldPosition) {
  const int oldIndex = CalculateIndex(oldPosition);
  // Positions outside the grid all share -1, so a move among them needs no refiling either.
  if (oldIndex == CalculateIndex(o.SpatialPosition())) return;
  // The old index is needed here because the object already reports its new position.
  EnsureIndex(oldIndex).erase(&o);
  AddObject(o);
}

void QNSpatialIndexGrid::Query(Vec3 pos, float radius, ObjectList& result) {
  // Radius 2.5 with cells of 1 gives a reach of 2, hence 5 by 5 cells. A negative radius gives a
  // negative reach and finds nothing.
  const cells::Wide reach = cells::Floor(radius / CELL_SIZE);
  if (reach < 0) return;

  bool reachesOutside = false;
  const auto searched = [&](float coordinate) {
    const cells::Wide middle = cells::Wide{cells::Floor(coordinate / CELL_SIZE)} + GRID_SIZE_IN_CELLS_HALF;
    const cells::Range wanted{middle - reach, middle + reach};
    const cells::Range inside = wanted.Within({0, cells::Wide{GRID_SIZE_IN_CELLS} - 1});
    reachesOutside |= inside != wanted;
    return inside;
  };
  const cells::Range columns = searched(pos.x);
  const cells::Range rows = searched(pos.z);
  for (cells::Wide x = columns.first; x <= columns.last; ++x) {
    for (cells::Wide z = rows.first; z <= rows.last; ++z) {
      const auto& cell = grid[cells::IndexInSquare(x, z, GRID_SIZE_IN_CELLS)];
      // Cells that never held an object are still null.
      if (!cell) continue;
      for (const auto& [object, index] : *cell) result.Add(object);
    }
  }

  if (!reachesOutside) return;
  for (const auto& [object, index] : overlap) {
    const Vec3 offset = glm::abs(object->SpatialPosition() - pos);
    if (std::min(offset.x, offset.z) <= object->SpatialRadius() + radius) result.Add(object);
  }
}

void QNSpatialIndexGrid::DrawDebug() const {
  Gizmos::SetColor(colors::kRed);
  for (const auto& [object, index] : overlap) {
    Gizmos::DrawSphere(object->SpatialPosition(), 1.1f * object->SpatialRadius());
  }
  // The centre of the lowest cell on either axis: cells of 2 and a half of 2 give 1 - 4 = -3.
  const float firstCenter = CELL_SIZE * 0.5f - CELL_SIZE * static_cast<float>(GRID_SIZE_IN_CELLS_HALF);
  for (int x = 0; x < GRID_SIZE_IN_CELLS; ++x) {
    for (int z = 0; z < GRID_SIZE_IN_CELLS; ++z) {
      Gizmos::DrawWireCube(Vec3(firstCenter, 0, firstCenter) + CELL_SIZE * Vec3(x, 0, z), Vec3(CELL_SIZE));
    }
  }
}

}  // namespace pomvel

/*
 * Finds selected cells in a grid and strings them into chains. A search supplies a starting cell,
 * and expansion then moves from neighbour to neighbour, clearing what it takes from the caller's
 * selection. That shared selection is what keeps later searches and chains off cells already used.
 */
#include "kit/extras/imaging/cell_chains.h"

#include "engine/base/format.h"
#include "kit/extras/imaging/raster.h"

namespace pomvel::QNImageVectorization::internal {
namespace {

/// What each step of distance costs. Normals differ by 2 at most, so they only decide among cells equally near.
constexpr float kCostOfRing = 100;

// Reads the selection's value unchecked, so callers must first see that the cell is filled. A
// missing normal becomes zero, which is neutral towards every direction.
CellData CellAt(const CellSelection& cells, const CellNormals& normals, const Raster& raster, int x, int y) {
  const int index = raster.Index(x, y);
  return {x, y, index, Vec2(x, y), *cells[index], normals[index].value_or(Vec2(0))};
}

}  // namespace

std::string CellData::ToString() const { return Format("[CellData X={0} Y={1} Idx={2} Pos={3}]", X, Y, Index, Pos); }

int CountNonNullCells(const CellSelection& cells, int x, int y, int w, int h, int d) {
  const Raster raster(w, h, cells);
  int count = 0;
  raster.ForEachAround(x, y, d, [&](int column, int row) { count += cells[raster.Index(column, row)].has_value(); });
  return count;
}

std::optional<CellData> FindNonFreeCell(const CellSelection& cells, const CellNormals& normals, int w, int h,
                                        int firstColumn) {
  const Raster raster(w, h, cells, normals);
  // Goes column by column, so a caller may resume from the column of the last find; a negative
  // start counts as 0.
  for (int x = std::max(firstColumn, 0); x < raster.Width(); ++x) {
    for (int y = 0; y < raster.Height(); ++y) {
      if (cells[raster.Index(x, y)]) return CellAt(cells, normals, raster, x, y);
    }
  }
  return std::nullopt;
}

std::vector<CellData>& ExpandCell(CellSelection& cells, const CellNormals& normals, int cw, int ch,
                                  std::span<const int> cellGroups, std::optional<CellData> cellData,
                                  int expandScanDelta, int maxLineSize, std::vector<CellData>& result) {
  const Raster raster =
      cellGroups.empty() ? Raster(cw, ch, cells, normals) : Raster(cw, ch, cells, normals, cellGroups);
  if (!cellData) return result;
  // The start's position is used to look up its group, so it must lie in the grid.
  if (!raster.Contains(cellData->X, cellData->Y)) throw IndexOutOfRangeError();
  const auto groupOf = [&](int x, int y) { return cellGroups.empty() ? 0 : cellGroups[raster.Index(x, y)]; };

  const auto findNext = [&](const CellData& current) {
    std::optional<CellData> best;
    float bestScore = std::numeric_limits<float>::max();
    raster.ForEachAround(current.X, current.Y, expandScanDelta, [&](int x, int y) {
      if (!cells[raster.Index(x, y)] || groupOf(x, y) != groupOf(current.X, current.Y)) return;
      const CellData candidate = CellAt(cells, normals, raster, x, y);
      const auto ring = static_cast<float>(std::max(std::abs(x - current.X), std::abs(y - current.Y)));
      // A neighbour at distance 1 with the opposite normal scores 2 + 100 = 102 and still beats
      // one at distance 2 with the same normal, at 200. On a tie the cell visited first stays.
      if (const float score = 1 - glm::dot(candidate.Normal, current.Normal) + kCostOfRing * ring; score < bestScore) {
        best = candidate;
        bestScore = score;
      }
    });
    return best;
  };

  while ((cellData = findNext(*cellData))) {
    result.push_back(*cellData);
    // A cleared cell cannot be found again, so the chain does not loop and must end.
    cells[cellData->Index].reset();
    // Counts what `result` held before the call as well. It is tested after the append, so a list
    // already at the limit can still gain one cell.
    if (std::ssize(result) >= maxLineSize) break;
  }
  return result;
}

}  // namespace pomvel::QNImageVectorization::internal

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"

// How the tracer strings the pixels it has chosen into lines.

namespace pomvel::QNImageVectorization {

/// For each pixel, its colour if it is chosen to lie on a line.
using CellSelection = std::vector<std::optional<Color>>;

namespace internal {

/// The pixel normals of the chosen cells.
using CellNormals = std::vector<std::optional<Vec2>>;

/// A chosen pixel.
struct CellData {
  int X;
  int Y;
  int Index;
  Vec2 Pos;
  pomvel::Color Color;
  Vec2 Normal;

  std::string ToString() const;
};

/// The chosen cells in the square that reaches `d` around (x, y).
int CountNonNullCells(const CellSelection& cells, int x, int y, int w, int h, int d);

/// The first chosen cell, column by column. A caller that knows the first columns to be empty may skip them.
std::optional<CellData> FindNonFreeCell(const CellSelection& cells, const CellNormals& normals, int w, int h,
                                        int firstColumn = 0);

/// Walks on from `cellData`, each time to the nearest chosen cell of its group whose normal is most alike, and moves
/// each from `cells` to `result`. It stops at the first that brings `result` to `maxLineSize` or beyond. Without
/// `cellGroups` all cells are one group.
std::vector<CellData>& ExpandCell(CellSelection& cells, const CellNormals& normals, int cw, int ch,
                                  std::span<const int> cellGroups, std::optional<CellData> cellData,
                                  int expandScanDelta, int maxLineSize, std::vector<CellData>& result);

}  // namespace internal
}  // namespace pomvel::QNImageVectorization

/*
 * Traces an image in three stages: it chooses a thin set of pixels, strings them into lines, and
 * joins the ends of those lines. `BuildPaths` picks the pixels by their distance from the border,
 * then has `TakeLine` remove one chain after another from a working copy until no cell is left.
 * Lines and colours are stored in step, so one index serves both.
 */
#include "kit/extras/imaging/path_tracing.h"

#include <algorithm>

#include "kit/extras/geometry/outlines.h"
#include "kit/extras/imaging/raster.h"

namespace pomvel::QNImageVectorization {
namespace {

using namespace internal;

/// Whether no pixel within `reach` lies deeper in its stroke than this one.
bool IsOnRidge(const Raster& raster, std::span<const int> borderDistances, int x, int y, int reach) {
  const int own = borderDistances[raster.Index(x, y)];
  // Without this, a pixel among nothing but zeros would tie with its neighbours and pass as a
  // ridge.
  if (own == 0) return false;
  int deepest = 0;
  raster.ForEachAround(x, y, reach, [&](int column, int row) {
    deepest = std::max(deepest, borderDistances[raster.Index(column, row)]);
  });
  return own >= deepest;
}

/// Takes the line that runs through `start` out of `cells`.
Line TakeLine(CellSelection& cells, const CellNormals& normals, const Raster& raster, std::span<const int> regions,
              const CellData& start, const RasterConfig& config) {
  // The start is already in the chain, so it must leave `cells` or the walk could come back to it.
  cells[start.Index].reset();
  std::vector<CellData> chain{start};
  const auto grow = [&] {
    ExpandCell(cells, normals, raster.Width(), raster.Height(), regions, start, config.ExpandScanDelta,
               config.MaxLinePoints, chain);
  };
  // Both walks set out from `start`. If the first gives S, A, B, the reversal makes it B, A, S,
  // and the second appends its cells after S.
  grow();
  std::ranges::reverse(chain);
  grow();

  Line line(chain.size());
  std::ranges::transform(chain, line.begin(), &CellData::Pos);
  return line;
}

void Simplify(Line& line, const RasterConfig& config) {
  for (int run = 0; run < config.SimplifyRuns; ++run) {
    const std::size_t before = line.size();
    line = QNPolygonMath::SimplifyPolygon(line, config.SimplifyEpsion);
    // A run that removes no point is taken as the sign that further runs would not either.
    if (line.size() == before) return;
  }
}

}  // namespace

Paths BuildPaths(std::span<const Color> pixels, int w, int h, const RasterConfig& config,
                 const DebugDataCallback& callbackDebugData, const PathPixelTest& funIsPathPixel) {
  const Raster raster(w, h, pixels);
  const std::vector<int> borderDistances =
      CalculateBorderDistance(w, h, [&](int x, int y) { return funIsPathPixel(x, y, pixels[raster.Index(x, y)]); });
  const std::vector<int> regions =
      CalculateFloodFillRegions(pixels, w, h, config.FloodFillColorResolution, config.FloodFillAlphaCancelsColor);

  CellSelection chosen(raster.Count());
  CellNormals normals(raster.Count());
  raster.ForEach([&](int x, int y) {
    const int i = raster.Index(x, y);
    const bool isCandidate = config.IsArea ? borderDistances[i] == 1
                                           : IsOnRidge(raster, borderDistances, x, y, config.CenterMaxCellOverSize);
    // Only neighbours chosen so far count, so the result depends on the column by column order. A
    // limit of 0 rejects every pixel.
    if (!isCandidate || CountNonNullCells(chosen, x, y, w, h, 1) >= config.MaxNeighbours) return;
    chosen[i] = pixels[i];
    normals[i] = CalculatePixelNormal(pixels, w, h, x, y, funIsPathPixel);
  });

  std::vector<Line> lines;
  std::vector<Color> lineColors;
  // Tracing empties this copy, while `chosen` stays whole for the debug callback.
  CellSelection left = chosen;
  // Cells are only ever removed, so the columns before the last start stay empty and can be
  // skipped. `TakeLine` clears at least the start, so the loop ends even when lines are dropped.
  for (auto start = FindNonFreeCell(left, normals, w, h); start;
       start = FindNonFreeCell(left, normals, w, h, start->X)) {
    Line line = TakeLine(left, normals, raster, regions, *start, config);
    if (std::ssize(line) < config.MinLinePoints) continue;
    if (config.FixCrossings) RemoveCrossings(line);
    Simplify(line, config);
    lines.push_back(std::move(line));
    lineColors.push_back(start->Color);
  }

  // Connections hold line and point indexes, so they have to wait until no line is dropped or
  // simplified any more.
  std::vector<Connection> connections = ConnectEnds(lines, config.ConnectionDistance);
  if (config.FixCrossings) std::ranges::for_each(lines, RemoveTwists);
  if (callbackDebugData) callbackDebugData(borderDistances, chosen);
  return {std::move(lines), std::move(connections), std::move(lineColors)};
}

}  // namespace pomvel::QNImageVectorization

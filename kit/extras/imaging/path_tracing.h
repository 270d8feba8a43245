#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/pixel_texture.h"
#include "kit/extras/imaging/cell_chains.h"
#include "kit/extras/imaging/polylines.h"
#include "kit/extras/imaging/raster_analysis.h"

namespace pomvel::QNImageVectorization {

/// How to trace. Distances are in pixels. The zeros trace nothing; a fair start for strokes is
///
///     {.MaxLinePoints = 1000, .SimplifyEpsion = 0.5f, .ConnectionDistance = 3, .CenterMaxCellOverSize = 1,
///      .MinLinePoints = 2, .MaxNeighbours = 3, .ExpandScanDelta = 1, .SimplifyRuns = 1}
struct RasterConfig {
  int CellSize = 0;       ///< Not read.
  float ExpandCells = 0;  ///< Not read.
  /// A line stops growing at this many cells, or at one more when it grows both ways.
  int MaxLinePoints = 0;
  float SimplifyEpsion = 0;
  /// The end of a line is joined to another line that has a point nearer than this.
  float ConnectionDistance = 0;
  /// Traces the outlines of areas rather than the middles of strokes.
  bool IsArea = false;
  /// A pixel is in the middle of a stroke when none this near is farther from the border.
  int CenterMaxCellOverSize = 0;
  bool FixCrossings = false;
  /// Shorter lines are dropped, before any is simplified.
  int MinLinePoints = 0;
  /// Thins the lines: a pixel with this many chosen neighbours is not chosen.
  int MaxNeighbours = 0;
  /// How far a line looks for its next cell.
  int ExpandScanDelta = 0;
  int SimplifyRuns = 0;
  // A line never leaves its patch of colour. See `ColorIndexPixels`.
  bool FloodFillAlphaCancelsColor = false;
  int FloodFillColorResolution = 0;
};

/// The lines, the connections between them, and the colour of each line.
using Paths = QNTuple<std::vector<Line>, std::vector<Connection>, std::vector<Color>>;

/// A look at the tracer's workings, once it is done.
using DebugDataCallback = std::function<void(const std::vector<int>& borderDistances, const CellSelection& chosen)>;

/// Traces the pixels that pass `funIsPathPixel` into lines. `callbackDebugData` may be empty.
Paths BuildPaths(std::span<const Color> pixels, int w, int h, const RasterConfig& config,
                 const DebugDataCallback& callbackDebugData, const PathPixelTest& funIsPathPixel);

inline Paths BuildPaths(const PixelTexture& tex, const RasterConfig& config, const DebugDataCallback& callbackDebugData,
                        const PathPixelTest& funIsPathPixel) {
  return BuildPaths(tex.Pixels(), tex.Width(), tex.Height(), config, callbackDebugData, funIsPathPixel);
}

}  // namespace pomvel::QNImageVectorization

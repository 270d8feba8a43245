#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/errors.h"

/// Turns a painted image into lines, a graph or areas. An image is `w` by `h` colours, row by row, and whatever is made
/// per pixel lies the same way. An array too short for its image throws `IndexOutOfRangeError`.
namespace pomvel::QNImageVectorization {

/// Whether a pixel belongs to a stroke or a painted area.
using PathPixelTest = std::function<bool(int x, int y, Color color)>;

float ColorDist(Color a, Color b, bool ignoreAlpha);
inline bool ColorEq(Color a, Color b, bool ignoreAlpha, float epsilon) {
  return ColorDist(a, b, ignoreAlpha) < epsilon;
}

/// Sorts pixels into classes of like colour, -1, -2 and so on as they first appear, by `colorResolution` steps for each
/// channel. A full channel spills over into the next, so at resolution 4 (1, 0, 0) is classed with (0, 0.25, 0).
std::vector<int> ColorIndexPixels(std::span<const Color> pixels, int w, int h, int colorResolution,
                                  bool alphaCancelsColor);

/// Numbers the patches of one colour class from 1, as a scan column by column meets them. Corners do not connect.
std::vector<int> CalculateFloodFillRegions(std::span<const Color> pixels, int w, int h, int colorResolution,
                                           bool alphaCancelsColor);

/// Turns the patch of `targetId` at (x, y), if there is one, into `replaceId`.
void CalculateFloodFillRegionsExpand(std::span<int> buffer, int width, int height, int x, int y, int targetId,
                                     int replaceId);

/// The city-block distance from each pixel to the nearest one outside the region or the image.
std::vector<int> CalculateBorderDistance(int w, int h, const std::function<bool(int x, int y)>& IsInRegionFun);

/// Paints `col` over specks: pixels of other colours that number at most `closeThreshold` in the square reaching
/// `scanBoxExtend` around them.
void RemoveHoles(std::span<Color> pixels, int w, int h, Color col, int scanBoxExtend, int closeThreshold, int runs,
                 bool ignoreAlpha);

namespace internal {

/// The direction in which the path or the image's edge lies; zero deep inside a stroke.
Vec2 CalculatePixelNormal(std::span<const Color> pixels, int w, int h, int x, int y,
                          const PathPixelTest& funIsPathPixel);

int RemoveHoles_CountOthers(std::span<const Color> pixels, int px, int py, int w, int h, int scanBoxExtend, Color col,
                            bool ignoreAlpha);

}  // namespace internal
}  // namespace pomvel::QNImageVectorization

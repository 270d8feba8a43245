/*
 * Groups the pixels of an image by colour, numbers connected patches, measures how deep pixels lie
 * in a region, paints over specks and finds the direction of an edge. The functions keep no state
 * between calls, and those that take an image get their bounds and indexing from a `Raster`.
 * Region numbering runs in two stages over one array: negative colour classes come first, then
 * each patch is overwritten with its positive number, so a scan can tell finished cells by their
 * sign.
 */
#include "kit/extras/imaging/raster_analysis.h"

#include <unordered_map>
#include <utility>

#include "kit/extras/imaging/raster.h"

namespace pomvel::QNImageVectorization {
namespace {

using internal::Raster;

/// Colours nearer than this are one colour to `RemoveHoles`.
constexpr float kHoleTolerance = 0.1f;

// Reads the four channels as digits of one number, red last. At resolution 4, opaque (1, 0, 0)
// gives 4, 16, 64 and then 256 + 4 = 260, while opaque (0, 0.25, 0) gives 4, 16, 65 and then 260
// as well.
std::uint32_t ColorKey(Color color, int resolution) {
  std::uint32_t key = 0;
  for (const float channel : {color.a, color.b, color.g, color.r}) {
    key = key * resolution + Truncate(channel * static_cast<float>(resolution));
  }
  return key;
}

}  // namespace

float ColorDist(Color a, Color b, bool ignoreAlpha) {
  const auto squared = [](float difference) { return difference * difference; };
  return std::sqrt(squared(a.r - b.r) + squared(a.g - b.g) + squared(a.b - b.b) +
                   (ignoreAlpha ? 0 : squared(a.a - b.a)));
}

std::vector<int> ColorIndexPixels(std::span<const Color> pixels, int w, int h, int colorResolution,
                                  bool alphaCancelsColor) {
  std::unordered_map<std::uint32_t, int> classOfKey;
  std::vector<int> classes;
  for (Color color : pixels.first(Raster(w, h, pixels).Count())) {
    // Alpha itself is kept. At alpha 0 the other channels become 0, so fully transparent pixels
    // share one class whatever colour they hide.
    if (alphaCancelsColor) color = color * Color{color.a, color.a, color.a, 1};
    // Computed before the insertion, so an empty map gives -1 and the next new key -2.
    // `try_emplace` ignores it for a known key.
    const int nextClass = -1 - static_cast<int>(classOfKey.size());
    classes.push_back(classOfKey.try_emplace(ColorKey(color, colorResolution), nextClass).first->second);
  }
  return classes;
}

std::vector<int> CalculateFloodFillRegions(std::span<const Color> pixels, int w, int h, int colorResolution,
                                           bool alphaCancelsColor) {
  std::vector<int> ids = ColorIndexPixels(pixels, w, h, colorResolution, alphaCancelsColor);
  const Raster raster(w, h);
  int regionCount = 0;
  raster.ForEach([&](int x, int y) {
    if (const int id = ids[raster.Index(x, y)]; id < 0)
      CalculateFloodFillRegionsExpand(ids, w, h, x, y, id, ++regionCount);
  });
  return ids;
}

void CalculateFloodFillRegionsExpand(std::span<int> buffer, int width, int height, int x, int y, int targetId,
                                     int replaceId) {
  const Raster raster(width, height, buffer);
  // Filled cells would still match the target, and the loop below would never end.
  if (targetId == replaceId) return;

  std::vector<glm::ivec2> frontier;
  const auto fill = [&](int column, int row) {
    if (!raster.Contains(column, row) || buffer[raster.Index(column, row)] != targetId) return;
    // Marked on entering the frontier, not on leaving it, so no cell is queued twice.
    buffer[raster.Index(column, row)] = replaceId;
    frontier.emplace_back(column, row);
  };
  fill(x, y);
  while (!frontier.empty()) {
    const glm::ivec2 at = frontier.back();
    frontier.pop_back();
    fill(at.x, at.y + 1);
    fill(at.x, at.y - 1);
    fill(at.x + 1, at.y);
    fill(at.x - 1, at.y);
  }
}

std::vector<int> CalculateBorderDistance(int w, int h, const std::function<bool(int x, int y)>& IsInRegionFun) {
  const Raster raster(w, h);
  std::vector<int> distances(raster.Count(), std::numeric_limits<int>::max());
  const auto at = [&](int x, int y) { return raster.Contains(x, y) ? distances[raster.Index(x, y)] : 0; };
  // Two sweeps from opposite corners, each looking at the two neighbours that it has passed already.
  const auto relax = [&](int x, int y, int back) {
    int& distance = distances[raster.Index(x, y)];
    // The neighbours read here were visited before or lie outside, where the distance is 0, so the
    // added 1 never meets the initial maximum. In a region that fills a 5 by 5 image, (3, 2) gets
    // 3 from the first sweep and 2 from the second.
    distance = IsInRegionFun(x, y) ? std::min(distance, 1 + std::min(at(x + back, y), at(x, y - back))) : 0;
  };
  raster.ForEach([&](int x, int y) { relax(x, h - 1 - y, -1); });
  raster.ForEach([&](int x, int y) { relax(w - 1 - x, y, 1); });
  return distances;
}

void RemoveHoles(std::span<Color> pixels, int w, int h, Color col, int scanBoxExtend, int closeThreshold, int runs,
                 bool ignoreAlpha) {
  const Raster raster(w, h, pixels);
  const Color target = ignoreAlpha ? col.WithAlpha(1) : col;
  const auto isTarget = [&](Color color) { return ColorEq(color, target, ignoreAlpha, kHoleTolerance); };

  bool hasClosedAny = true;
  for (int run = 0; run < runs && std::exchange(hasClosedAny, false); ++run) {
    for (int i = 0; i < raster.Count(); ++i) {
      if (isTarget(pixels[i])) continue;
      const int others =
          internal::RemoveHoles_CountOthers(pixels, i % w, i / w, w, h, scanBoxExtend, target, ignoreAlpha);
      if (others > closeThreshold) continue;
      // Painted in place, so pixels later in the same run already see this one as the target
      // colour.
      pixels[i] = target;
      hasClosedAny = isTarget(target);  // A colour with a NaN in it closes nothing.
    }
  }
}

Vec2 internal::CalculatePixelNormal(std::span<const Color> pixels, int w, int h, int x, int y,
                                    const PathPixelTest& funIsPathPixel) {
  const Raster raster(w, h, pixels);
  Vec2 sum(0);
  float count = 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      // Widened first, since x + dx could overflow an int before the bounds are checked.
      const bool isInside = raster.Contains(std::int64_t{x} + dx, std::int64_t{y} + dy);
      if (isInside && !funIsPathPixel(x + dx, y + dy, pixels[raster.Index(x + dx, y + dy)])) continue;
      // With path pixels only in the column to the right, (1, -1), (1, 0) and (1, 1) add up to (3,
      // 0), which gives the normal (1, 0).
      sum += Vec2(dx, dy);
      ++count;
    }
  }
  return count == 0 ? sum : Normalized(sum / count);
}

int internal::RemoveHoles_CountOthers(std::span<const Color> pixels, int px, int py, int w, int h, int scanBoxExtend,
                                      Color col, bool ignoreAlpha) {
  const Raster raster(w, h, pixels);
  int others = 0;
  raster.ForEachAround(px, py, scanBoxExtend, [&](int x, int y) {
    others += !ColorEq(pixels[raster.Index(x, y)], col, ignoreAlpha, kHoleTolerance);
  });
  return others;
}

}  // namespace pomvel::QNImageVectorization

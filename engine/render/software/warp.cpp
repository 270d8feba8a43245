/*
 * Maps the pixels of a parallelogram back to texels with an affine transform, and interpolates
 * between the four nearest. The constructor finds the texel position of pixel (0, 0) and the steps
 * per column and per row. RunOf uses them to find which pixels of a row can touch the bitmap, and
 * FillRow walks that run in fixed point.
 */
#include "engine/render/software/warp.h"

#include <algorithm>

#include "engine/render/software/blend.h"
#include "engine/render/software/lanes.h"

namespace pomvel {
namespace {

using namespace lanes;

constexpr int kFractionBits = 24;
/// In square pixels. Anything thinner can't be seen, and would overflow the fixed-point steps.
constexpr double kLeastArea = 0.01;

std::int64_t Fixed(double value) { return Truncate<std::int64_t>(value * (1 << kFractionBits)); }
// The shift rounds down, also below zero: -0.25 becomes texel -1, and WeightOf gives 192 of 256
// for texel 0.
int WholeOf(std::int64_t fixed) { return static_cast<int>(fixed >> kFractionBits); }
Pixel WeightOf(std::int64_t fixed) { return (fixed >> (kFractionBits - 8)) & 0xFF; }

// Clear texels around the bitmap are what makes its edges fade.
Pixel TexelOrClear(const Bitmap& source, int x, int y) {
  if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height()) return 0;
  return source.Row(0) ? source.Row(y)[x] : kWhitePixel;
}

/// The four texels from (x, y) on: upper left, upper right, lower left, lower right.
[[gnu::always_inline]] inline Pixels SquareAt(const Bitmap& source, int x, int y) {
  if (x >= 0 && y >= 0 && x + 1 < source.Width() && y + 1 < source.Height() && source.Row(0)) [[likely]] {
    const Pixel* upper = source.Row(y) + x;
    const Pixel* lower = upper + source.Stride();
    return Pixels{upper[0], upper[1], lower[0], lower[1]};
  }
  return Pixels{TexelOrClear(source, x, y), TexelOrClear(source, x + 1, y), TexelOrClear(source, x, y + 1),
                TexelOrClear(source, x + 1, y + 1)};
}

}  // namespace

Warp::Warp(Bitmap source, Vec2 corner, Vec2 across, Vec2 down) : source_(std::move(source)) {
  const glm::dmat2 edges{across, down};
  // Leaving here keeps the bounds empty, so no row is asked for, and the inverse below never meets
  // a zero determinant.
  if (source_.Whole().IsEmpty() || std::abs(glm::determinant(edges)) < kLeastArea) return;

  const glm::dvec2 texels{source_.Width(), source_.Height()};
  const glm::dmat2 toShares = glm::inverse(edges);
  perColumn_ = toShares[0] * texels;
  perRow_ = toShares[1] * texels;
  // The first 0.5 is the middle of a pixel, the last one the middle of a texel. With 8 texels over
  // 16 pixels from x = 10, this gives -5.25, and pixel 10 lies at -0.25.
  texelAtZero_ = toShares * (0.5 - glm::dvec2(corner)) * texels - 0.5;

  const glm::dvec2 middle = corner + (across + down) / 2.f;
  // Each edge grows by half a texel at both ends to make room for the fade: 16 pixels with 8
  // texels reach 9 from the middle, not 8.
  const glm::dvec2 reach = (glm::abs(edges[0]) * (1 + 1 / texels.x) + glm::abs(edges[1]) * (1 + 1 / texels.y)) / 2.0;
  const glm::ivec2 low = glm::floor(middle - reach);
  const glm::ivec2 high = glm::ceil(middle + reach);
  bounds_ = {low.x, low.y, high.x - low.x, high.y - low.y};
}

Warp::Run Warp::RunOf(int y, const TexelRect& window) const {
  const glm::dvec2 atZero = TexelAt(0, y);
  const glm::dvec2 texels{source_.Width(), source_.Height()};
  double from = window.x;
  double to = window.x + window.width;
  for (int axis = 0; axis < 2; ++axis) {
    // Along such a row this coordinate never changes, so it sets no limit, and dividing by it
    // would fail. Pixels beside the bitmap come out clear.
    if (perColumn_[axis] == 0) continue;
    // Only positions between -1 and the texel count touch a texel. From -5.25 in steps of 0.5
    // these are passed at 8.5 and 26.5, so the run covers pixels 9 to 26.
    const double one = (-1 - atZero[axis]) / perColumn_[axis];
    const double other = (texels[axis] - atZero[axis]) / perColumn_[axis];
    from = std::max(from, std::ceil(std::min(one, other)));
    to = std::min(to, std::ceil(std::max(one, other)));
  }
  return from < to ? Run{static_cast<int>(from), static_cast<int>(to - from)} : Run{};
}

void Warp::FillRow(int y, Run run, Pixel* row) const {
  const glm::dvec2 first = TexelAt(run.start, y);
  std::int64_t u = Fixed(first.x);
  std::int64_t v = Fixed(first.y);
  const std::int64_t stepU = Fixed(perColumn_.x);
  const std::int64_t stepV = Fixed(perColumn_.y);
  for (int x = 0; x < run.length; ++x, u += stepU, v += stepV) {
    const Pixels square = SquareAt(source_, WholeOf(u), WholeOf(v));
    // The first two lanes become the left and right texels at this height. The other two are not
    // used.
    const Pixels sides =
        Mix(square, Pixels{square[2], square[3], square[2], square[3]}, Pairs{} + std::uint16_t(WeightOf(v)));
    row[x] = Mix(sides, Pixels{sides[1], sides[1], sides[1], sides[1]}, Pairs{} + std::uint16_t(WeightOf(u)))[0];
  }
}

}  // namespace pomvel

/*
 * Scales a bitmap to an upright rectangle with bilinear interpolation. The constructor works out
 * once which texels and weights each column needs, as these are the same for all rows. FillRow
 * then mixes two source rows into a scratch row and picks each pixel from neighbours in it.
 */
#include "engine/render/software/stretch.h"

#include <algorithm>

#include "engine/render/software/lanes.h"

namespace pomvel {
namespace {

using namespace lanes;

struct Sample {
  int texel;
  Pixel weightOfNext;
};

/// Where the middle of a pixel lies among the texels.
Sample SampleAt(int pixel, int pixels, int texels) {
  // With 2 texels over 4 pixels, pixel 1 lies at 0.25: texel 0, with weight 64 of 256 for the
  // next. Pixel 3 lies at 1.25 and is clamped to 1, so the last texel always gets weight 0.
  const double exact = std::clamp((pixel + 0.5) * texels / pixels - 0.5, 0.0, texels - 1.0);
  const auto fixed = static_cast<int>(exact * 256 + 0.5);
  return {fixed >> 8, static_cast<Pixel>(fixed & 0xFF)};
}

}  // namespace

Stretch::Stretch(Bitmap source, const TexelRect& place, const TexelRect& window)
    : source_(std::move(source)), place_(place), length_(window.width) {
  const auto sample = [&](int x) { return SampleAt(window.x - place.x + x, place.width, source_.Width()); };
  firstColumn_ = sample(0).texel;
  // With room to spare, so that the last group of a row can be read whole.
  columns_.resize(length_ + kCount);
  // The spare entries stay 0 and so point at the first two scratch texels, which exist for any
  // window.
  weights_.resize(length_ + kCount);
  for (int x = 0; x < length_; ++x) {
    const auto [texel, weight] = sample(x);
    columns_[x] = texel - firstColumn_;
    weights_[x] = weight;
  }
  betweenRows_.resize(columns_[length_ - 1] + 2);
}

void Stretch::FillRow(int y, Pixel* row) {
  const auto [upperRow, weight] = SampleAt(y - place_.y, place_.height, source_.Height());
  const Pixel* upper = source_.Row(upperRow) + firstColumn_;
  // On the last source row the weight is 0, so the row below it is never read.
  const Pixel* lower = weight == 0 ? upper : upper + source_.Stride();
  const Pairs lowerWeights = Weights(Pixels{} + weight);
  Pixel* between = betweenRows_.data();
  // At the source's right edge the scratch row is one texel longer than what is left to read. That
  // extra texel only ever counts with weight 0.
  const int texels = std::min(static_cast<int>(betweenRows_.size()), source_.Width() - firstColumn_);
  Along(
      texels, [=](int x, int count) __attribute__((always_inline)) {
        Store(between + x, Mix(Load(upper + x, count), Load(lower + x, count), lowerWeights), count);
      });

  const int* columns = columns_.data();
  const Pixel* weights = weights_.data();
  Along(
      length_, [=](int x, int count) __attribute__((always_inline)) {
        const int* at = columns + x;
        const Pixels left{between[at[0]], between[at[1]], between[at[2]], between[at[3]]};
        const Pixels right{between[at[0] + 1], between[at[1] + 1], between[at[2] + 1], between[at[3] + 1]};
        Store(row + x, Mix(left, right, Weights(Load(weights + x))), count);
      });
}

}  // namespace pomvel

#pragma once

#include "engine/render/bitmap.h"

namespace pomvel {

/// A bitmap laid over any parallelogram, interpolated row by row. Its edges fade over one texel, so they are smooth at
/// any angle and at any fraction of a pixel.
class Warp {
 public:
  /// A stretch of one row of pixels.
  struct Run {
    int start = 0;
    int length = 0;
  };

  /// In pixels with y down: the picture's top left corner, its top edge and its left edge. A `source` that has a size
  /// but no pixels stands for solid white.
  Warp(Bitmap source, Vec2 corner, Vec2 across, Vec2 down);

  /// The pixels that it may touch. Empty when it has no area.
  const TexelRect& Bounds() const { return bounds_; }
  /// What it touches of row `y`, within the columns of `window`.
  Run RunOf(int y, const TexelRect& window) const;
  void FillRow(int y, Run run, Pixel* row) const;

 private:
  glm::dvec2 TexelAt(int x, int y) const { return texelAtZero_ + perColumn_ * double(x) + perRow_ * double(y); }

  Bitmap source_;
  TexelRect bounds_;
  glm::dvec2 texelAtZero_{0};
  glm::dvec2 perColumn_{0};
  glm::dvec2 perRow_{0};
};

}  // namespace pomvel

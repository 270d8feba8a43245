#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace pomvel {

/// A bitmap stretched over an upright rectangle, interpolated row by row. Its outermost texels reach to the edges, so
/// solid tiles stay solid where they meet.
class Stretch {
 public:
  /// Only `window`, a part of `place`, is ever worked out. None of the three may be empty.
  Stretch(Bitmap source, const TexelRect& place, const TexelRect& window);

  /// Writes the window's share of row `y`.
  void FillRow(int y, Pixel* row);

 private:
  Bitmap source_;
  TexelRect place_;
  int length_;
  int firstColumn_;
  // For each pixel of a row: the texel to its left, from `firstColumn_` on, and the weight of the one after that.
  std::vector<int> columns_;
  std::vector<Pixel> weights_;
  std::vector<Pixel> betweenRows_;
};

}  // namespace pomvel

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/errors.h"

namespace pomvel::QNImageVectorization::internal {

/// The shape of an image whose pixels lie row by row in an array. Its indexes are safe for each array it was made with.
class Raster {
 public:
  /// A side below 1 makes an empty image. Throws `IndexOutOfRangeError` when an array is too short.
  Raster(int w, int h, const auto&... arrays) : width_(w > 0 && h > 0 ? w : 0), height_(width_ > 0 ? h : 0) {
    const std::int64_t count = std::int64_t{width_} * height_;
    if (count > std::numeric_limits<int>::max() || ((std::ssize(arrays) < count) || ...)) throw IndexOutOfRangeError();
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return width_ * height_; }

  bool Contains(std::int64_t x, std::int64_t y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  /// For a pixel that the image contains.
  int Index(int x, int y) const { return x + y * width_; }

  /// Calls `visit(x, y)` for every pixel, column by column.
  void ForEach(const auto& visit) const { ForEachAround(0, 0, std::numeric_limits<int>::max(), visit); }

  /// The same for the pixels no more than `reach` from (x, y) on either axis.
  void ForEachAround(std::int64_t x, std::int64_t y, int reach, const auto& visit) const {
    const std::int64_t right = std::min<std::int64_t>(x + reach, width_ - 1);
    const std::int64_t top = std::min<std::int64_t>(y + reach, height_ - 1);
    for (std::int64_t column = std::max<std::int64_t>(x - reach, 0); column <= right; ++column) {
      for (std::int64_t row = std::max<std::int64_t>(y - reach, 0); row <= top; ++row) {
        visit(static_cast<int>(column), static_cast<int>(row));
      }
    }
  }

 private:
  int width_;
  int height_;
};

}  // namespace pomvel::QNImageVectorization::internal

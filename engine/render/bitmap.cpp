/*
 * Clips rectangles and makes bitmaps that either own fresh pixels or look into another's.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

namespace pomvel {

TexelRect TexelRect::Intersection(const TexelRect& other) const {
  // In 64 bits, since a start plus a length can exceed an int.
  const auto end = [](int start, int length) { return std::int64_t{start} + length; };
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const std::int64_t right = std::min(end(x, width), end(other.x, other.width));
  const std::int64_t bottom = std::min(end(y, height), end(other.y, other.height));
  if (right <= left || bottom <= top) return {};
  return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(std::make_shared<Pixel[]>(TexelRect{0, 0, width, height}.Area()), width, height, width) {}

Bitmap Bitmap::Crop(const TexelRect& region) const {
  const TexelRect inside = region.Intersection(Whole());
  // The pointer aims at the crop's first pixel but shares ownership of the whole block. The stride
  // stays, so rows still step through the parent.
  return {{pixels_, Row(inside.y) + inside.x}, inside.width, inside.height, stride_};
}

}  // namespace pomvel

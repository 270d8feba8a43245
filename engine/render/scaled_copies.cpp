/*
 * Brings regions to a wanted size and caches the results. `Sized` takes its source from `Reduced`,
 * which calls `Sized` again with lengths nearer the region's own until a plain crop will do: 400
 * texels wanted at 100 pass through 200.
 */
#include "engine/render/scaled_copies.h"

#include <algorithm>

#include "engine/render/software/stretch.h"

namespace pomvel {

// Halves round up, so 101 seen at 20 goes to 51 and then 26. Counting `seen` as at least 1 lets
// the loop end, since a length of 1 cannot shrink.
int ScaledCopies::ReducedLength(int length, int seen) {
  while (length > 2 * std::max(seen, 1)) length -= length / 2;
  return length;
}

Bitmap ScaledCopies::Reduced(const Texture& texture, const TexelRect& region, int seenWidth, int seenHeight) {
  return Sized(texture, region, ReducedLength(region.width, seenWidth), ReducedLength(region.height, seenHeight));
}

Bitmap ScaledCopies::Sized(const Texture& texture, const TexelRect& region, int width, int height) {
  if (width == region.width && height == region.height) return texture.Pixels().Crop(region);
  return cache_.Get({texture.Revision(), region, width, height}, [&] {
    const Bitmap source = Reduced(texture, region, width, height);
    if (source.Whole().IsEmpty()) return Bitmap();
    const Bitmap copy(width, height);
    Stretch stretch(source, copy.Whole(), copy.Whole());
    for (int y = 0; y < height; ++y) stretch.FillRow(y, copy.Row(y));
    return copy;
  });
}

}  // namespace pomvel

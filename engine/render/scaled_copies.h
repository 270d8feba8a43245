#pragma once

#include "engine/render/copy_cache.h"
#include "engine/render/texture.h"

namespace pomvel {

/// Regions of textures at the sizes they are seen at. Each region is scaled by itself, so no neighbour on its sheet
/// ever bleeds into it.
class ScaledCopies {
 public:
  explicit ScaledCopies(std::int64_t budgetInBytes) : cache_(budgetInBytes) {}

  /// The length that halving brings `length` to, once it is no more than twice `seen`. Interpolating between
  /// neighbouring texels misses none of them from there on, so nothing shimmers.
  static int ReducedLength(int length, int seen);

  /// The region at its reduced lengths. Empty when it lies outside the texture.
  Bitmap Reduced(const Texture& texture, const TexelRect& region, int seenWidth, int seenHeight);
  /// The region at exactly that size.
  Bitmap Sized(const Texture& texture, const TexelRect& region, int width, int height);

  void NextFrame() { cache_.NextFrame(); }

 private:
  CopyCache<Bitmap> cache_;
};

}  // namespace pomvel

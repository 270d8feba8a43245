/*
 * Blends rows of premultiplied pixels in groups of four. White tints and solid colours take
 * shortcuts that give the same result as the full arithmetic.
 */
#include "engine/render/software/blend.h"

#include <array>
#include <bit>

#include "engine/render/software/lanes.h"

namespace pomvel {
namespace {

using namespace lanes;

/// Most of a sprite is either solid or clear, and there the target need not be read.
void BlendUntinted(Pixel* target, const Pixel* source, int length) {
  constexpr std::uint64_t kTwoSolid = 0xFF000000FF000000;
  Along(
      length, [=](int x, int count) __attribute__((always_inline)) {
        const Pixels top = Load(source + x, count);
        const auto [left, right] = std::bit_cast<std::array<std::uint64_t, 2>>(top);
        // Leaves this group only; the row goes on.
        if ((left | right) == 0) return;
        // A short group is padded with zeros and so never counts as solid. `Over` gives the same
        // result there: alpha 255 leaves the target a weight of 1 in 256, which rounds down to
        // nothing.
        const bool isSolid = (left & right & kTwoSolid) == kTwoSolid;
        Store(target + x, isSolid ? top : Over(top, Load(target + x, count)), count);
      });
}

}  // namespace

void BlendRow(Pixel* target, const Pixel* source, int length, Pixel tint) {
  if (tint == kWhitePixel) return BlendUntinted(target, source, length);
  // Adding 1 turns 255 into a weight of 256, so a full channel changes nothing: 200 * 256 >> 8 is
  // 200. The largest product, 255 * 256, still fits in 16 bits.
  const Pairs redBlue = RedBlue(Pixels{} + tint) + 1;
  const Pairs alphaGreen = AlphaGreen(Pixels{} + tint) + 1;
  Along(
      length, [=](int x, int count) __attribute__((always_inline)) {
        const Pixels top = Load(source + x, count);
        const Pixels tinted = Join(RedBlue(top) * redBlue, AlphaGreen(top) * alphaGreen);
        Store(target + x, Over(tinted, Load(target + x, count)), count);
      });
}

void BlendColor(Pixel* target, int length, Pixel color) {
  const Pixels top = Pixels{} + color;
  const bool isSolid = color >> 24 == 0xFF;
  Along(
      length, [=](int x, int count) __attribute__((always_inline)) {
        Store(target + x, isSolid ? top : Over(top, Load(target + x, count)), count);
      });
}

}  // namespace pomvel

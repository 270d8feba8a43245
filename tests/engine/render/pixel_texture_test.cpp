/*
 * Checks how a pixel texture maps coordinates outside its size.
 */
#include "engine/render/pixel_texture.h"

#include <gtest/gtest.h>

namespace pomvel {
namespace {

TEST(PixelTexture, RepeatsOrClampsBeyondItsEdges) {
  PixelTexture texture(3, 2);
  // Repeating, x = -1 becomes 2 and y = 3 becomes 1, so the index is 1 * 3 + 2 = 5.
  texture.SetPixel(-1, 3, colors::kRed);
  EXPECT_EQ(texture.Pixels()[5], colors::kRed);
  texture.wrap = TextureWrap::kClamp;
  EXPECT_EQ(texture.GetPixel(9, 8), colors::kRed);
  EXPECT_EQ(texture.GetPixel(-1, 3), colors::kClear);
}

}  // namespace
}  // namespace pomvel

#include "tools/baker/frame/picture.h"

#include <gtest/gtest.h>

namespace pomvel::baker {
namespace {

TEST(Picture, TrimmingLeavesThePivotAtItsPlaceInTheDrawing) {
  // The pivot is the lower left corner of the square.
  const auto [picture, image] =
      Paint(Picture{.size = {100, 80}, .pivot = {0.1f, 0.5f}, .trim = true, .paint = [](Canvas& canvas) {
                      canvas.Fill(Rect({10, 22}, {18, 18}), kWhite);
                    }});
  EXPECT_EQ(image.Size(), ivec2(20, 20));
  EXPECT_NEAR(picture.pivot.x, 0.05f, 1e-5f);
  EXPECT_NEAR(picture.pivot.y, 0.05f, 1e-5f);
}

}  // namespace
}  // namespace pomvel::baker

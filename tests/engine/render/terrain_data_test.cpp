/*
 * Checks that painted terrain weights survive a change of layers.
 */
#include "engine/render/terrain_data.h"

#include <gtest/gtest.h>

#include "engine/base/errors.h"

namespace pomvel {
namespace {

TEST(TerrainData, KeepsItsPaintWhenLayersAreAdded) {
  TerrainData data(Vec3(10), 4, 3);
  data.SetLayers({nullptr});
  TerrainWeights block(2, 1, 1);
  // Indices go x, y, layer, so this lands at x = 2 + 1, y = 1.
  block(1, 0, 0) = 0.5f;
  data.SetWeights(2, 1, block);
  // Two cells from x = 3 would pass the last, 3.
  EXPECT_THROW(data.SetWeights(3, 1, block), ArgumentOutOfRangeError);

  data.SetLayers({nullptr, nullptr});
  const TerrainWeights read = data.GetWeights(3, 0, 1, 3);
  EXPECT_EQ(read(0, 1, 0), 0.5f);
  EXPECT_EQ(read(0, 0, 0) + read(0, 2, 0) + read(0, 1, 1), 0);
  EXPECT_THROW(read(1, 0, 0), IndexOutOfRangeError);
}

}  // namespace
}  // namespace pomvel

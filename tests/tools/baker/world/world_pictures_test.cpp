/*
 * Paints pictures from the world catalogue by name and compares their texels with what the game
 * needs: trains that face the right way, ground tiles that join, and results that do not depend on
 * how they were painted.
 */
#include "tools/baker/world/world_pictures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

namespace pomvel::baker {
namespace {

const Picture& Named(const std::string& name) {
  static const Catalogue catalogue = WorldPictures();
  const auto found = std::ranges::find(catalogue, name, &Picture::name);
  if (found == catalogue.end()) throw std::out_of_range("no picture " + name);
  return *found;
}

/// The middle of the texels that pass the test, from the sprite's pivot, with y up.
vec2 MiddleOf(const Sprite& sprite, auto isWanted) {
  const ivec2 size = sprite.image.Size();
  glm::vec3 sum(0);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Rows count downwards, so y is flipped; the third component counts the texels.
      if (isWanted(sprite.image.At(x, y))) sum += glm::vec3(x, size.y - y, 1);
    }
  }
  // If no texel passes, this divides zero by zero, and the resulting NaN fails the comparison in
  // the train test.
  return vec2(sum) / sum.z - sprite.picture.pivot * vec2(size);
}

TEST(WorldPictures, ATrainTrailsItsWagonWhicheverWayItRuns) {
  const auto isWagon = [](Image::Texel texel) {
    return texel.a == 255 && texel.r > texel.g && texel.g > 2 * texel.b + 20;
  };
  const auto isAny = [](Image::Texel texel) { return texel.a == 255; };
  for (vec2 motion : {vec2(2, 1), vec2(2, -1), vec2(-2, 1), vec2(-2, -1), vec2(0, 1), vec2(0, -1), vec2(1, 0),
                      vec2(1, 1), vec2(-1, -1)}) {
    // As the game picks it: against the motion, with y scaled by -0.5.
    const float degrees = glm::degrees(std::atan2(0.5f * motion.y, -motion.x));
    // Each of 15 sprites covers 24 degrees. Motion (2, 1) gives about 166 degrees and so index 6.
    const int index = int(glm::mod(degrees, 360.f) / 24);
    const Sprite train = Paint(Named(fmt::format("map1_area2_vehicles1_{}", index)));
    const vec2 trail = MiddleOf(train, isWagon) - MiddleOf(train, isAny);
    // Below -0.8 the wagon lies within about 37 degrees of straight behind.
    EXPECT_LT(glm::dot(glm::normalize(trail), glm::normalize(motion)), -0.8f) << index;
  }
}

TEST(WorldPictures, NeighbouringGroundTilesAgreeWhereTheyOverlap) {
  // Tiles repeat from column and row 3 back to 1, along the coasts as well as inland.
  constexpr int kStride = 384, kOverlap = 6, kTolerance = 40;
  for (int line = 0; line < 5; ++line) {
    for (bool across : {true, false}) {
      const auto tile = [&](int place) {
        return Paint(
                   Named(across ? fmt::format("ground_{}_{}", place, line) : fmt::format("ground_{}_{}", line, place)))
            .image;
      };
      const Image last = tile(3), first = tile(1);
      const auto at = [&](const Image& image, int along, int aside) {
        return across ? image.At(along, aside) : image.At(aside, along);
      };
      int clashes = 0;
      for (int aside = 0; aside < kStride; ++aside) {
        // Both samples lie in the middle of the shared strip: 387 along the last tile is 3 along
        // the one that follows.
        const Image::Texel a = at(last, kStride + kOverlap / 2, aside), b = at(first, kOverlap / 2, aside);
        // Sums the differences in red, blue and alpha, so small ones in several channels can add
        // up to a clash.
        clashes += std::abs(a.r - b.r) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > kTolerance;
      }
      EXPECT_LT(clashes, 12) << (across ? "row " : "column ") << line;
    }
  }
}

TEST(WorldPictures, ComeOutTheSameOnEveryThread) {
  const Catalogue some{Named("map2_area1_bldg2"), Named("ground_0_4"), Named("level_mask1"), Named("pond1")};
  // Painting the batch must give the same texels as painting each picture alone.
  const std::vector<Sprite> together = Paint(some);
  for (size_t i = 0; i < some.size(); ++i) EXPECT_TRUE(Paint(some[i]).image == together[i].image) << some[i].name;
}

}  // namespace
}  // namespace pomvel::baker

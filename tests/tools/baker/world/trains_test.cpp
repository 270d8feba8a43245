#include "tools/baker/world/models/trains.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tools/baker/world/level_art.h"
#include "tools/baker/world/modeller/projection.h"

namespace pomvel::baker {
namespace {

/// Four goods that cannot be mistaken for each other or for any part of a train, in hues a quarter turn apart.
constexpr std::array<float, kLands> kHues{0, 90, 180, 270};

Freight Marked() {
  Freight freight{.wagon = Rgb(0x808080)};
  for (int land = 0; land < kLands; ++land) {
    const Colour colour = Rgb(std::array<std::uint32_t, kLands>{0xFF0000, 0x80FF00, 0x00FFFF, 0x8000FF}[land]);
    freight.goods[land] = Ball(.45, colour).Up(.5);
  }
  return freight;
}

/// Which of the marked goods a texel shows, or -1.
int LandOf(Image::Texel texel) {
  const float high = std::max({texel.r, texel.g, texel.b}), low = std::min({texel.r, texel.g, texel.b});
  if (texel.a < 255 || high < 60 || high - low < .6f * high) return -1;
  const float hue = glm::degrees(std::atan2(std::sqrt(3.f) * (texel.g - texel.b), 2.f * texel.r - texel.g - texel.b));
  for (int land = 0; land < kLands; ++land) {
    if (std::abs(glm::mod(hue - kHues[land] + 180, 360.f) - 180) < 25) return land;
  }
  return -1;
}

/// How many texels of each marked good the loaded train shows where the empty one looks otherwise.
std::array<int, kLands> Shown(int era, float heading) {
  const Freight freight = Marked();
  const View view{.samples = 1, .ownShadows = false, .groundShadow = false};
  const Projection loaded = Project(Train(era, freight, true, heading), view),
                   empty = Project(Train(era, freight, false, heading), view);
  std::array<int, kLands> shown{};
  for (int y = 0; y < loaded.image.Size().y; ++y) {
    for (int x = 0; x < loaded.image.Size().x; ++x) {
      const ivec2 there = ivec2(x, y) - loaded.origin + empty.origin;
      const Image::Texel texel = loaded.image.At(x, y);
      const bool changed = glm::any(glm::lessThan(there, ivec2(0))) ||
                           glm::any(glm::greaterThanEqual(there, empty.image.Size())) ||
                           !(empty.image.At(there.x, there.y) == texel);
      if (const int land = LandOf(texel); changed && land >= 0) ++shown[land];
    }
  }
  return shown;
}

TEST(Trains, CarryAClearlySeenGoodOfEveryLandWhoseLinesRunThem) {
  // Enough to make out at the closest zoom, from the headings where the engine does not hide its wagon.
  constexpr int kClearlySeen = 250;
  for (int era = 1; era <= 4; ++era) {
    for (float heading : {0, 45, 90, 135, 180}) {
      const std::array<int, kLands> shown = Shown(era, heading);
      for (int land = 0; land < kLands; ++land) {
        const std::string where = fmt::format("era {} heading {} land {}", era, heading, land + 1);
        if (land < era) {
          EXPECT_GE(shown[land], kClearlySeen) << where;
        } else {
          // A texel or two where an edge blends two others is no load.
          EXPECT_LE(shown[land], 3) << where;
        }
      }
    }
  }
}

TEST(Trains, ShowADifferentGoodForEachLandOfAChain) {
  const View view{.pixelsPerUnit = 24, .samples = 1};
  for (const LevelArt& level : Levels()) {
    for (const Chain& chain : level.chains) {
      std::vector<Image> goods;
      for (const Model& good : chain.freight.goods) goods.push_back(Project(good, view).image);
      for (size_t a = 0; a < goods.size(); ++a) {
        for (size_t b = 0; b < a; ++b)
          EXPECT_FALSE(goods[a] == goods[b]) << chain.name << " lands " << b + 1 << ", " << a + 1;
      }
    }
  }
}

}  // namespace
}  // namespace pomvel::baker

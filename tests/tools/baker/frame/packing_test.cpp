/*
 * Packs a fixed-seed mix of rectangles and compares every pair for overlap, then checks that an
 * oversized one is refused.
 */
#include "tools/baker/frame/packing.h"

#include <gtest/gtest.h>

#include "tools/baker/frame/random.h"

namespace pomvel::baker {
namespace {

using glm::ivec2;

TEST(Packing, KeepsRectanglesApartAndOnTheirPages) {
  constexpr int kPage = 256;
  Random random(1);
  // This one fills a whole page by itself.
  std::vector<ivec2> sizes{{kPage, kPage}};
  for (int i = 0; i < 200; ++i) sizes.push_back({1 + random.Below(90), 1 + random.Below(90)});

  const auto [places, pages] = Pack(sizes, kPage);
  const auto fits = [](ivec2 a, ivec2 b) { return a.x <= b.x && a.y <= b.y; };
  for (size_t i = 0; i < sizes.size(); ++i) {
    const ivec2 end = places[i].corner + sizes[i];
    ASSERT_TRUE(fits(end, pages.at(places[i].page)) && fits(end, ivec2(kPage))) << i;
    for (size_t k = 0; k < i; ++k) {
      // Adding 1 lets edges touch: a rectangle that ends at 10 does not overlap one that starts
      // there, as 11 exceeds 10.
      const bool overlap = fits(places[k].corner + 1, end) && fits(places[i].corner + 1, places[k].corner + sizes[k]);
      ASSERT_FALSE(overlap && places[i].page == places[k].page) << i << " and " << k;
    }
  }
}

TEST(Packing, RefusesWhatNoPageHolds) { EXPECT_THROW(Pack({{10, 257}}, 256), std::runtime_error); }

}  // namespace
}  // namespace pomvel::baker

/*
 * Checks a flat grid that counts solid objects per cell and pushes moving circles out of blocked
 * cells. Blocks are rasterized into cell numbers, added to the counts, and then probed through
 * Push. The grid is centred on the origin, and whatever lies outside it counts as blocked.
 */
#include "kit/extras/spatial/qn_static_index_grid.h"

#include "engine/render/gizmos.h"
#include "tests/support/vectors.h"
#include "tests/support/walks.h"

namespace pomvel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Optional;

struct Block final : IQNStaticObject {
  Block(Vec3 min, Vec3 max) : box(Bounds::FromCorners(min, max)) {}

  Bounds SpatialBounds() const override { return box; }
  bool SpatialIsSolidAt(Vec3 worldPos) const override { return box.Contains(worldPos); }

  Bounds box;
};

/// The push on a circle that moves to `p`, if it is blocked there.
std::optional<Vec3> Push(const QNStaticIndexGrid& grid, Vec3 p, float radius) {
  // Starts with a value that no test expects, which proves that Query itself resets the push when
  // the way is free.
  Vec3 push(9);
  if (grid.Query(p - 100.f, radius, Vec3(100), push)) return push;
  EXPECT_EQ(push, Vec3(0));
  return std::nullopt;
}

const Block kUnitBlock(Vec3(0), Vec3(1));

TEST(QNStaticIndexGrid, SamplesASolidAtTheCentresOfCells) {
  const QNStaticIndexGrid grid(1, 4);
  // Four cells of size 1 start at -2, so the block covers columns and rows 1 and 2. A cell's
  // number is column + 4 * row, and 1 + 4 * 1 = 5 comes first.
  EXPECT_THAT(TwoWalks(grid.RasterObject(Block({-1, 0, -1}, {1, 1, 1}))), Each(ElementsAre(5, 9, 6, 10)));
  EXPECT_THAT(grid.RasterObject(Block({1, 7, 0}, {3, 8, 1})).ToVector(), ElementsAre(11, -1));
  EXPECT_EQ(grid.RasterObject(Block(Vec3(-1e30f), Vec3(1e30f))).ToVector().size(), 16);
  EXPECT_EQ(QNStaticIndexGrid(0.1f, 70).RasterObject(Block(Vec3(-3), Vec3(3))).ToVector().size(), 60 * 60);
}

TEST(QNStaticIndexGrid, PushesAwayFromTheFirstBlockedCell) {
  QNStaticIndexGrid grid(1, 10);
  grid.AddObject(kUnitBlock);
  // The push leads from the nearest edge of the cell to the circle's centre, 1.3 - 1 = 0.3, and
  // does not depend on the radius.
  EXPECT_THAT(Push(grid, {1.3f, 0, 0.5f}, 0.5f), Optional(IsNear(Vec3(0.3f, 0, 0))));
  EXPECT_THAT(Push(grid, {0.5f, 0, 0.5f}, 0.5f), Optional(Vec3(0)));
  EXPECT_FALSE(Push(grid, {1.1f, 0, 1.1f}, 0.5f)) << "diagonal neighbours are beyond a small disc";
  EXPECT_FALSE(Push(grid, {1.1f, 0, 0.5f}, -0.5f)) << "only its own cell";
  EXPECT_FALSE(Push(grid, {0.5f, 0, 0.5f}, -1e30f));
  EXPECT_THAT(Push(grid, {4.75f, 0, 0.5f}, 0.5f), Optional(Vec3(-0.25f, 0, 0))) << "the edge of the grid";
  EXPECT_TRUE(Push(grid, {3, 0, 3}, 1e30f));

  grid.AddObject(Block({1, 0, 1}, {2, 1, 2}));
  // Two blocked cells are equally near, but their pushes are not added up: the one found first
  // decides.
  EXPECT_THAT(Push(grid, {1.5f, 0, 0.5f}, 0.5f), Optional(Vec3(0, 0, -0.5f)));

  Gizmos::Take();
  grid.DrawDebug();
  EXPECT_EQ(std::ranges::count(Gizmos::Take(), colors::kRed, &Gizmos::Line::color), 2 * 12);
}

TEST(QNStaticIndexGrid, CountsNeverWrap) {
  QNStaticIndexGrid grid(1, 10);
  // This removal must not take the count below zero, or the cell would open one step early in the
  // loop below.
  grid.RemoveObject(kUnitBlock);
  // 256 is where a count of eight bits would be back at 0 and the cell would seem free.
  for (int i = 0; i < 256; ++i) grid.AddObject(kUnitBlock);
  for (int i = 0; i < 256; ++i) {
    ASSERT_TRUE(Push(grid, Vec3(0.5f), 0)) << i;
    grid.RemoveObject(kUnitBlock);
  }
  EXPECT_FALSE(Push(grid, Vec3(0.5f), 0));
}

}  // namespace
}  // namespace pomvel

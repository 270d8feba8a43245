/*
 * Tests three interchangeable indexes of moving objects: a bounded grid, an unbounded hash of
 * cells and a brute-force list. Balls are added, moved and removed through the common interface,
 * and Near turns a query into a plain vector. The grid files a ball by its centre alone, while the
 * hash files it under every cell that its box touches. A long random run then compares the hash
 * with the brute-force list.
 */
#include <set>

#include "engine/base/random.h"
#include "engine/render/gizmos.h"
#include "kit/core/qn_debug.h"
#include "kit/extras/spatial/qn_spatial_index_brute_fore.h"
#include "kit/extras/spatial/qn_spatial_index_grid.h"
#include "kit/extras/spatial/qn_spatial_index_hash.h"
#include "tests/support/vectors.h"
#include "tests/support/walks.h"

namespace pomvel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ball final : IQNSpatialObject {
  explicit Ball(Vec3 position = {}, float radius = 0) : position(position), radius(radius) {}

  Vec3 SpatialPosition() const override { return position; }
  float SpatialRadius() const override { return radius; }
  int SpatialOrder() const override { return 0; }

  // The ball already has its new position when the index is told, so the old one goes along as an
  // argument; without it the index could not find the cells to clear.
  void MoveIn(IQNSpatialIndex& index, Vec3 to) { index.NotifyObjectMove(*this, std::exchange(position, to)); }

  Vec3 position;
  float radius;
};

std::vector<IQNSpatialObject*> Near(IQNSpatialIndex& index, Vec3 pos, float radius) {
  IQNSpatialIndex::ObjectList found;
  index.Query(pos, radius, found);
  return found.ToArray();
}

TEST(QNSpatialIndexGrid, NumbersItsCellsFromTheLowCorner) {
  EXPECT_EQ(QNSpatialIndexGrid(1, 4).CalculateIndex({-2, 0, 1.5f}), 12);
  EXPECT_EQ(QNSpatialIndexGrid(1, 4).CalculateIndex({2, 0, 0}), -1);
  // With five cells, the low corner is at -2 and the high one at 3. The position falls into column
  // 1 and row 1, so 1 + 5 * 1 = 6; the height is ignored.
  EXPECT_EQ(QNSpatialIndexGrid(1, 5).CalculateIndex({-0.5f, 7, -0.5f}), 6);
  EXPECT_EQ(QNSpatialIndexGrid(1, 5).CalculateIndex({1e30f, 0, -1e30f}), -1);
  EXPECT_EQ(QNSpatialIndexGrid(0, -3).CalculateIndex({0, 0, 0}), -1);
  // 65536 * 65536 cells are more than an int can number.
  EXPECT_THROW(QNSpatialIndexGrid(1, 1 << 16), ArgumentOutOfRangeError);
}

TEST(QNSpatialIndexGrid, FilesByCentreAndLooksOutsideOnlyWhenItReachesThere) {
  QNSpatialIndexGrid grid(1, 4);
  Ball inside({0.99f, 0, 0}, 5);
  Ball outside({100, 0, 0.2f});
  // The first ball is added twice, but the queries below find it once.
  for (Ball* ball : {&inside, &inside, &outside}) grid.AddObject(*ball);
  // The centres are only 0.02 apart but in different cells, and a radius of half a cell does not
  // bring in the neighbours. The ball's own radius of 5 does not count either.
  EXPECT_THAT(Near(grid, {1.01f, 0, 0}, 0.5f), IsEmpty());
  EXPECT_THAT(Near(grid, {0, 0, 0}, 1), ElementsAre(&inside));
  EXPECT_THAT(Near(grid, {1, 0, 0}, 1), ElementsAre(&inside, &outside));
  EXPECT_THAT(Near(grid, {1, 0, -1}, 1), ElementsAre(&inside));
  EXPECT_THAT(Near(grid, {0, 0, 0}, INFINITY), ElementsAre(&inside, &outside));
  EXPECT_THAT(Near(grid, {100, 0, 0.2f}, -0.1f), IsEmpty());

  outside.MoveIn(grid, {-1.5f, 0, 0});
  inside.MoveIn(grid, {1.5f, 0, 0});
  EXPECT_THAT(Near(grid, {0, 0, 0}, 0), IsEmpty());
  // The balls have traded places, and the one inside the grid is listed before the one outside.
  EXPECT_THAT(Near(grid, {0, 0, 0}, 9), ElementsAre(&outside, &inside));
  grid.RemoveObject(outside);
  EXPECT_THAT(Near(grid, {0, 0, 0}, 9), ElementsAre(&inside));
}

TEST(QNSpatialIndexHash, NamesEveryCellThatABoxTouches) {
  using Hash = QNSpatialIndexHash;
  // A border counts as touching the next cell: x covers -1, 0 and 1, y only 0, and z 0 and 1,
  // which makes 3 * 1 * 2 = 6 hashes.
  EXPECT_THAT(TwoWalks(Hash::EnumHashsOfBounds(Bounds::FromCorners({-1, 0, 0}, {1, 0.5f, 1}))),
              Each(ElementsAre(0x8F4C8DE0, 0x4AB0F7B7, 0x24AE7D4E, 0x8F4C8DE1, 0x4AB0F7B6, 0x24AE7D4F)));
  for (const auto& cells : TwoWalks(Hash::EnumCellXYZOfBounds({Vec3(0.5f), Vec3(0.5f)}))) {
    EXPECT_EQ(cells.at(2), QNTuple(0, 1, 0));
  }
  EXPECT_EQ(Hash::ExtendBountToCells({Vec3(0.5f), Vec3(0.5f)}), (Bounds{Vec3(1), Vec3(1)}));

  Hash index;
  Ball ball(Vec3(0.5f), 0.5f);
  index.AddObject(ball);
  // The result has one entry for each shared cell, so a single ball appears eight times. Callers
  // that need each object once must remove the duplicates.
  EXPECT_EQ(Near(index, Vec3(0.5f), 0.5f).size(), 8);
  EXPECT_THAT(Near(index, Vec3(0.5f), -1), IsEmpty());
}

TEST(QNSpatialIndexHash, CopesWithHugeSizesAndPositions) {
  QNSpatialIndexHash index;
  Ball remote(Vec3(1e30f), 1);
  Ball giant(Vec3(0), 1e9f);
  index.AddObject(remote);
  // A box this wide touches too many cells to list, so adding it fails, and the removal that
  // follows must cope with a ball that was never filed.
  EXPECT_THROW(index.AddObject(giant), ArgumentOutOfRangeError);
  index.RemoveObject(giant);
  EXPECT_THAT(Near(index, Vec3(1e30f), 1), ElementsAre(&remote));
  // An endless query cannot go through its cells one by one, yet it has to return what is filed.
  EXPECT_THAT(Near(index, Vec3(0), INFINITY), ElementsAre(&remote));
}

TEST(QNSpatialIndexHash, AgreesWithBruteForce) {
  Random random(11);
  const auto between = [&](float min, float max) {
    return min + (max - min) * static_cast<float>(random.NextDouble());
  };
  const auto within = [&](float reach) {
    return Vec3{between(-reach, reach), between(-reach, reach), between(-reach, reach)};
  };
  QNSpatialIndexHash hash;
  QNSpatialIndexBruteFore brute;
  std::vector<Ball> balls(80);
  std::set<Ball*> filed;

  for (int round = 0; round < 600; ++round) {
    Ball& ball = balls[random.Next(80)];
    // A ball gets a new place and size only while it is not filed, because the hash finds its
    // cells again through the ball's position and radius.
    if (filed.insert(&ball).second) {
      ball = Ball(within(5), between(0, 1.5f));
      hash.AddObject(ball);
      brute.AddObject(ball);
    } else if (random.Next(4) > 0) {
      // Only the hash is told about the move, since it has to refile the ball.
      ball.MoveIn(hash, ball.position + within(1));
    } else {
      filed.erase(&ball);
      hash.RemoveObject(ball);
      brute.RemoveObject(ball);
    }

    const Bounds query{within(5), Vec3(between(0, 2))};
    const auto found = Near(hash, query.center, query.extents.x);
    const auto queried = QNSpatialIndexHash::EnumHashsOfBounds(query).ToVector();
    std::set<IQNSpatialObject*> sharingAHash;
    for (IQNSpatialObject* object : Near(brute, query.center, query.extents.x)) {
      const Bounds box = IQNSpatialObjectExtension::SpatialBounds(*object);
      // First half of the comparison: whatever really intersects the query must be found. The hash
      // may return more, because sharing a cell does not mean touching.
      ASSERT_TRUE(!box.Intersects(query) || std::ranges::count(found, object) > 0) << "missed in round " << round;
      const auto own = QNSpatialIndexHash::EnumHashsOfBounds(box).ToVector();
      if (std::ranges::find_first_of(own, queried) != own.end()) sharingAHash.insert(object);
    }
    // Second half: the extra finds must be exactly the objects that share a hash with the query
    // now. A ball still filed under a cell it has left would show up here.
    ASSERT_EQ(std::set(found.begin(), found.end()), sharingAHash) << "left behind in round " << round;
  }
}

TEST(IQNSpatialIndex, DrawsItsCells) {
  Ball ball(Vec3(2.5f), 0.1f);
  const auto drawn = [&](IQNSpatialIndex&& index, Color color) {
    index.AddObject(ball);
    Gizmos::Take();
    index.DrawDebug();
    const auto lines = Gizmos::Take();
    // Starts as a single point on the first line and grows with each line's end, until it encloses
    // the whole drawing.
    Bounds extent{lines.at(0).from};
    for (const Gizmos::Line& line : lines) {
      EXPECT_EQ(line.color, color);
      extent.Encapsulate(line.to);
    }
    return extent;
  };
  // Three cells of size 2 start one cell below the origin, so the grid runs from -2 to 4.
  EXPECT_EQ(drawn(QNSpatialIndexGrid(2, 3), colors::kRed), Bounds::FromCorners({-2, -1, -2}, {4, 1, 4}));
  const Color ofCell = QNDebug::GetColor(static_cast<int>(QNSpatialIndexHash::CalculateHash(2, 2, 2)));
  EXPECT_EQ(drawn(QNSpatialIndexHash(), ofCell), Bounds::FromCorners(Vec3(2), Vec3(3)));
}

}  // namespace
}  // namespace pomvel

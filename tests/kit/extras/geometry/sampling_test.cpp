/*
 * Checks the cells, sample points, meshes and averaged ray hits of the geometry helpers against
 * values worked out by hand. Lazy sequences are turned into text or vectors first, so order and
 * repeats count as much as the positions do. The tests that cast rays create an engine before
 * their colliders, since those colliders live on scene objects.
 */
#include <climits>
#include <set>

#include "engine/physics/physics_3d.h"
#include "engine/render/gizmos.h"
#include "engine/scene/engine.h"
#include "kit/extras/geometry/qn_mesh_creator.h"
#include "kit/extras/geometry/qn_rasterization.h"
#include "kit/extras/geometry/qn_raycast_utils.h"
#include "tests/support/vectors.h"
#include "tests/support/walks.h"

namespace pomvel::QNRasterization {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointwise;

/// "00 10 21" for (0, 0), (1, 0), (2, 1).
std::string Text(Generator<Cell> cells) {
  std::string text;
  // The digits of a cell run together, so this reads well only for coordinates from 0 to 9.
  for (const auto& [x, y] : cells) text += Format(text.empty() ? "{0}{1}" : " {0}{1}", x, y);
  return text;
}

// Keeps the points in the order of the callbacks, repeats included.
std::vector<Vec2> Samples(Vec2 a, Vec2 b, Vec2 c, float delta) {
  std::vector<Vec2> samples;
  RasterTriangle2D(a, b, c, delta, [&](float x, float y) { samples.emplace_back(x, y); });
  return samples;
}

BoxCollider3D& Box(Vec3 center, Vec3 size) {
  auto& box = SceneObject::Create().Add<BoxCollider3D>();
  box.center = center;
  box.size = size;
  return box;
}

TEST(QNRasterization, DrawsLines) {
  // There is one cell for each step in x, with y rounded: 0, 0.4, 0.8, 1.2, 1.6 and 2 become 0, 0,
  // 1, 1, 2 and 2.
  EXPECT_EQ(Text(Line(0, 0, 5, 2)), "00 10 21 31 42 52");
  EXPECT_EQ(Text(Line(3, 1, 0, 0)), "31 21 10 00");
  EXPECT_EQ(Text(Line(4, 4, 4, 4)), "44");
  EXPECT_EQ(Text(BresenhamSuperCoverLine(0, 0, 5, 2)), "00 10 11 21 31 41 42 52");
  EXPECT_EQ(Text(BresenhamSuperCoverLine(0, 0, 2, 5)), "00 01 11 12 13 14 24 25");
  // Where the line passes exactly through a corner, the cells on both sides of it are listed: 10
  // and 01 before 11. Elsewhere each step changes one coordinate only.
  EXPECT_EQ(Text(BresenhamSuperCoverLine(0, 0, 2, 2)), "00 10 01 11 21 12 22");
  EXPECT_EQ(Text(BresenhamSuperCoverLine(3, 1, 0, 0)), "31 21 11 20 10 00");
}

TEST(QNRasterization, WalksEachSequenceAgainFromTheStart) {
  EXPECT_THAT(TwoWalks(Line(0, 0, 5, 2)), Each(Line(0, 0, 5, 2).ToVector()));
  EXPECT_THAT(TwoWalks(BresenhamSuperCoverLine(3, 1, 0, 0)), Each(BresenhamSuperCoverLine(3, 1, 0, 0).ToVector()));
  EXPECT_THAT(TwoWalks(CircleFilled(1, 5, 1)), Each(CircleFilled(1, 5, 1).ToVector()));
}

TEST(QNRasterization, SpansTheWholeRangeOfIntegers) {
  // The whole walk would take billions of cells, so two must do. The generator is a parameter and
  // lives until the cell has been copied out.
  const auto second = [](Generator<Cell> cells) { return *++cells.begin(); };
  // The distance between these ends is 4294967295, which does not fit an int.
  EXPECT_EQ(second(Line(INT_MIN, INT_MAX, INT_MAX, INT_MIN)), Cell(INT_MIN + 1, INT_MAX - 1));
  EXPECT_EQ(second(BresenhamSuperCoverLine(INT_MAX, 0, INT_MIN, 1)), Cell(INT_MAX - 1, 0));
  // The left edge, -5 - INT_MAX, lies 4 below INT_MIN, and the row is expected to begin at INT_MIN
  // instead.
  EXPECT_EQ(second(CircleFilled(-5, 5, INT_MAX)), Cell(INT_MIN, 5));
  EXPECT_EQ(Text(CircleFilled(0, 0, INT_MIN)), "");
}

TEST(QNRasterization, FillsCircles) {
  EXPECT_EQ(Text(CircleFilled(0, 0, 0)), "00 00 00 00");
  // The middle row comes twice, so callers that act on every cell must bear repeats. With radius 2
  // that makes 28 cells, of which 21 differ.
  EXPECT_EQ(Text(CircleFilled(1, 5, 1)), "16 05 15 25 05 15 25 14");
  std::multiset<std::pair<int, int>> cells;
  for (const auto& [x, y] : CircleFilled(0, 0, 2)) cells.emplace(x, y);
  EXPECT_EQ(cells.size(), 28);
  EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), 21);
}

TEST(QNRasterization, FillsTrianglesRowByRow) {
  using Points = std::vector<Vec2>;
  EXPECT_EQ(Samples({0, 0}, {2, 0}, {0, 2}, 1), (Points{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {0, 2}}));
  EXPECT_EQ(Samples({1, 1}, {0, 0}, {0, 1}, 1), (Points{{0, 0}, {0, 1}, {1, 1}}));
  // A triangle without a level side is split at its middle corner, here (1, 1). The upper part
  // comes first, and the row y = 1 belongs to both parts.
  EXPECT_EQ(Samples({0, 0}, {1, 1}, {0, 2}, 1), (Points{{0, 1}, {1, 1}, {0, 2}, {0, 0}, {0, 1}, {1, 1}}));
  // 1e-20 is positive, but adding it to 1 in float changes nothing, so a walk by such steps would
  // stand still.
  for (const float delta : {0.f, -1.f, NAN, 1e-20f}) {
    EXPECT_THROW(Samples({0, 0}, {1, 1}, {0, 2}, delta), ArgumentError) << delta;
  }
  EXPECT_THROW(Samples({0, 0}, {1, 1}, {0, INFINITY}, 1), ArgumentError);
}

TEST(QNRasterization, SamplesTheFrontOfACollider) {
  Engine engine;
  // The box spans x from 0 to 2, y from 0 to 4 and z from 5 to 7, so its front is at z = 5. The
  // grid runs through y before it moves on in x.
  BoxCollider3D& box = Box({1, 2, 6}, {2, 4, 2});
  const std::vector<Vec3> grid{{0, 0, 5}, {0, 4, 5}, {1, 0, 5}, {1, 4, 5}, {2, 0, 5}, {2, 4, 5}};
  EXPECT_THAT(TwoWalks(RasterColliderXYCount(box, 3, 2, 0)), Each(grid));
  EXPECT_THAT(RasterColliderXYCount(box, 3, 3, 1).ToVector(), ElementsAre(Vec3(1, 2, 5)));
  // A margin of 1 leaves x = 1 and y from 1 to 3, where steps of 2 give two points.
  EXPECT_THAT(RasterColliderXYStep(box, 2, 1).ToVector(), ElementsAre(Vec3(1, 1, 5), Vec3(1, 3, 5)));
  EXPECT_THROW(RasterColliderXYStep(box, 0, 0).ToVector(), ArgumentError);

  const auto hits = RasterColliderXYRandom(SceneObject::Create().Add<SphereCollider3D>(), 1000, 0).ToVector();
  EXPECT_NEAR(hits.size(), 785, 100) << "a circle covers a quarter of pi of its square";
  for (const Vec3& hit : hits) ASSERT_NEAR(glm::length(hit), 0.5f, 1e-4);
}

TEST(QNMeshCreator, BuildsAClosedCylinder) {
  const auto mesh = QNMeshCreator::Cylinder(4, 1, 2);
  // Vertex 0 is the centre of the bottom and 1 to 4 its ring, 5 is the centre of the top and 6 to
  // 9 its ring. The two caps wind opposite ways so that they face apart.
  const std::vector<Vec3> vertices{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0},
                                   {0, 2, 0}, {0, 2, 1}, {1, 2, 0}, {0, 2, -1}, {-1, 2, 0}};
  EXPECT_THAT(mesh->vertices, Pointwise(IsNearEach(), vertices));
  EXPECT_EQ(mesh->uv, std::vector(10, Vec2(0)));
  EXPECT_EQ(mesh->triangles, (std::vector{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4, 5, 6, 7, 5, 7, 8, 5, 8, 9, 5, 9, 6,
                                          1, 2, 6, 2, 7, 6, 2, 3, 7, 3, 8, 7, 3, 4, 8, 4, 9, 8, 4, 1, 9, 1, 6, 9}));
  // Without sides only the two centres remain. With INT_MAX sides the vertex count would pass the
  // range of an int.
  EXPECT_THAT(QNMeshCreator::Cylinder(INT_MIN, 1, 2)->vertices, ElementsAre(Vec3(0), Vec3(0, 2, 0)));
  EXPECT_THROW(QNMeshCreator::Cylinder(INT_MAX, 1, 2), ArgumentOutOfRangeError);
}

TEST(QNRaycastUtils, AveragesTheRaysThatHit) {
  Engine engine;
  Box({0, -1, 0}, {10, 2, 10});
  // This box reaches up to y = 3 around x = 2, while the top of the floor is at y = 0.
  Box({2, 2, 0}, {1, 2, 1}).Object().SetLayer(4);
  const Vec3 up(0, 1, 0);
  const auto cast = [&](int steps, int layers, float reach, bool debug = false) {
    return QNRaycastUtils::averageRaycast({0, 10, 0}, {2, 10, 0}, up * 3.f, steps, layers, reach, debug);
  };
  EXPECT_THAT(cast(3, 1, 20), FieldsAre(Vec3(1, 0, 0), 10, up));
  // The rays start at x = 0, 1 and 2 and meet heights 0, 0 and 3. The mean height is therefore 1
  // and the mean distance (10 + 10 + 7) / 3 = 9. A reach of 8 leaves just the last ray.
  EXPECT_THAT(cast(3, ~0, 20), FieldsAre(Vec3(1, 1, 0), 9, up));
  EXPECT_THAT(cast(3, ~0, 8), FieldsAre(Vec3(2, 3, 0), 7, up));
  EXPECT_THAT(cast(1, ~0, 20), FieldsAre(Vec3(0), 10, up));
  // When no ray hits, the result is all zeros and not a division by zero.
  EXPECT_THAT(cast(3, ~0, 5), FieldsAre(Vec3(0), 0, Vec3(0)));

  // Discards what was drawn earlier, so that the check below sees this one cast.
  Gizmos::Take();
  cast(1, ~0, 20, true);
  EXPECT_THAT(Gizmos::Take(),
              ElementsAre(FieldsAre(Vec3(0), up * 10.f, colors::kYellow), FieldsAre(Vec3(0), up * 10.f, colors::kRed)));
}

}  // namespace
}  // namespace pomvel::QNRasterization

/*
 * Checks polygon geometry on outlines small enough to work out by hand: edges, areas, containment,
 * hulls, simplifying, joining and cutting. Many cases sit on a border, such as points on an edge,
 * flat triangles, either winding or a step limit. OutlinesOf turns shared polygons back into plain
 * points, so results can be compared by value.
 */
#include <algorithm>
#include <climits>

#include "engine/base/scope_exit.h"
#include "engine/render/gizmos.h"
#include "kit/extras/geometry/qn_polygon_math.h"
#include "tests/support/log_capture.h"
#include "tests/support/vectors.h"
#include "tests/support/walks.h"

namespace pomvel::QNPolygonMath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Outline = std::vector<Vec2>;

const Outline kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Outline kDart{{0, 0}, {2, 1}, {0, 2}, {1, 1}};
// The edges cross at (0.5, 0.5), leaving one lobe to the left and one to the right.
const Outline kBowTie{{0, 0}, {1, 1}, {1, 0}, {0, 1}};

// Makes new triangles at each call, because CollapseTriangles may change the ones it is given.
Triangles TrianglesOf(const std::vector<Outline>& outlines) {
  Triangles triangles;
  for (const Outline& outline : outlines) triangles.push_back(std::make_shared<Triangle>(outline));
  return triangles;
}

std::vector<Outline> OutlinesOf(const auto& polygons) {
  std::vector<Outline> outlines;
  for (const auto& polygon : polygons) outlines.push_back(polygon->Points);
  return outlines;
}

TEST(Polygon, ScalesAboutItsCentreAndDescribesItself) {
  Polygon square(kSquare);
  // The centre is (0.5, 0.5), so the corners move from 0 and 1 to -1 and 2.
  square.Scale(3);
  EXPECT_EQ(square.Bounds, (Rect{-1, -1, 3, 3}));
  // Index -1 wraps to the last corner, and the outline's y becomes z.
  EXPECT_EQ(square.Get3D(-1), Vec3(-1, 0, 2));
  EXPECT_EQ(Polygon({{1, 2}, {3, 4.5f}}).ToString(), "(1.0, 2.0) | (3.0, 4.5) | ");
  EXPECT_THROW(Polygon{Outline()}, InvalidOperationError);

  Gizmos::Take();
  TriangleSoup(TrianglesOf({{{0, 0}, {1, 0}, {0, 2}}})).DrawDebugOutline({0, 5, 0}, colors::kBlue);
  const auto lines = Gizmos::Take();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_THAT(lines[2], testing::FieldsAre(Vec3(0, 5, 2), Vec3(0, 5, 0), colors::kBlue));
}

TEST(Polygon, MatchesEdgesInEitherDirection) {
  const Polygon square(kSquare);
  EXPECT_THAT(TwoWalks(square.EnumEdges()), testing::Each(ElementsAre(Edge({0, 0}, {1, 0}), Edge({1, 0}, {1, 1}),
                                                                      Edge({1, 1}, {0, 1}), Edge({0, 1}, {0, 0}))));
  EXPECT_TRUE(square.HasEdge({1, 0}, {0, 0}, 0));
  EXPECT_FALSE(square.HasEdge({0, 0}, {1, 1}, 0.5f));
  // The second edge matches the bottom one in reverse, with its ends 0.25 and 0.5 away. The larger
  // distance counts, and a tolerance equal to it still passes.
  const Edge edges[] = {{{5, 5}, {6, 6}}, {{1, -0.25f}, {0, -0.5f}}};
  EXPECT_EQ(square.MinEdgePointsDistance(edges), 0.5f);
  EXPECT_TRUE(square.HasEdgeInCommon(edges, 0.5f));
  EXPECT_FALSE(square.HasEdgeInCommon(edges, 0.4f));
}

TEST(Triangle, NeedsThreePointsThatAreNotAllOne) {
  EXPECT_THAT(
      [] {
        Triangle({1, 1}, {1, 1}, {1, 1});
      },
      testing::ThrowsMessage<Error>("this is not a triangle, this is crap"));
  EXPECT_THROW(Triangle(Outline{{0, 0}, {1, 1}}), IndexOutOfRangeError);
  // Points on one line are accepted. The centre is their mean, 6 / 3 = 2, and the radius reaches
  // to the farthest, 5 - 2 = 3.
  const Triangle flat({0, 0}, {1, 0}, {5, 0});
  EXPECT_EQ(flat.EnclosingSpherePosition, Vec2(2, 0));
  EXPECT_EQ(flat.EnclosingSphereRadius, 3);
  EXPECT_EQ(Triangle({0, 0}, {1, 0}, {0, 1}).Area(), 0.5f);
  EXPECT_EQ(Triangle({0, 0}, {0, 1}, {1, 0}).Area(), -0.5f);
}

TEST(Triangle, HoldsItsEdgesAndOverlapsByItsCorners) {
  const Triangle up({0, 0}, {3, 0}, {1.5f, 2.6f});
  for (const Triangle& triangle : {up, Triangle({3, 0}, {0, 0}, {1.5f, 2.6f})}) {
    for (const Vec2& p : Outline{{0, 0}, {3, 0}, {1.5f, 2.6f}, {1.5f, 0}, {1, 1}}) EXPECT_TRUE(triangle.Contains(p));
    EXPECT_FALSE(triangle.Contains({4, 0}));
  }
  const TriangleSoup soup(TrianglesOf({{{9, 9}, {9, 8}, {8, 9}}, up.Points}));
  // Crosses the other triangle like a star, with no corner of either inside the other. The check
  // asks about corners alone, so this is no overlap.
  const TriangleSoup star(TrianglesOf({{{0, 1.73f}, {3, 1.73f}, {1.5f, -0.87f}}}));
  const TriangleSoup speck(TrianglesOf({{{1, 1}, {2, 1}, {1.5f, 2}}}));
  EXPECT_FALSE(soup.Overlaps(star));
  EXPECT_TRUE(soup.Overlaps(speck));
  EXPECT_TRUE(speck.Overlaps(soup));
}

Outline Reversed(Outline outline) {
  std::ranges::reverse(outline);
  return outline;
}

TEST(Triangle, HoldsThePointsOfItsSlantedEdgesInEitherWinding) {
  // Coordinates such as 3.2 and 0.8 are not exact in a float, so points on an edge can come out
  // slightly beyond it and need some tolerance.
  const std::pair<Outline, Outline> cases[] = {
      {{{0, 0}, {3, 0}, {0, 3}}, {{1.5f, 1.5f}, {1, 2}, {2.5f, 0.5f}}},
      {{{0, 0}, {4, 1}, {1, 3}}, {{2, 0.5f}, {2.5f, 2}, {0.5f, 1.5f}, {3.2f, 0.8f}}},
      {{{-10, 5}, {30, 25}, {-10, 25}}, {{10, 15}, {-9, 5.5f}, {29.5f, 24.75f}}},
  };
  for (const auto& [corners, onEdges] : cases) {
    for (const Triangle& triangle : {Triangle(corners), Triangle(Reversed(corners))}) {
      for (const Vec2& p : onEdges) EXPECT_TRUE(triangle.Contains(p)) << triangle.ToString() << ToText(p);
    }
  }
  for (const Triangle& triangle : {Triangle({0, 0}, {3, 0}, {0, 3}), Triangle({0, 3}, {3, 0}, {0, 0})}) {
    // The slanted edge has x + y = 3. A sum of 3.001 is already outside, which bounds the
    // tolerance.
    EXPECT_FALSE(triangle.Contains({1, 2.001f}));
    EXPECT_FALSE(triangle.Contains({2.5f, 0.501f}));
  }
}

TEST(Polygon, HoldsEveryHalfStepOfASquareWithWholeCorners) {
  const Outline square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  for (const Polygon& polygon : {Polygon(square), Polygon(Reversed(square))}) {
    // Several of these lie on a diagonal, where two triangles of the square meet and the point
    // must not fall between them.
    for (const Vec2& p : Outline{{1, 1}, {0.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}, {1.5f, 0.5f}, {2, 1}, {0, 2}}) {
      EXPECT_TRUE(polygon.Contains(p)) << polygon.ToString() << ToText(p);
    }
    EXPECT_FALSE(polygon.Contains({2.001f, 1}));
  }

  int outside = 0;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(-3, 1), Vec2(5, -7)}) {
    for (const float side : {1.f, 2.f, 3.f, 5.f}) {
      const Outline outline{corner, corner + Vec2(side, 0), corner + side, corner + Vec2(0, side)};
      for (const Polygon& polygon : {Polygon(outline), Polygon(Reversed(outline))}) {
        for (float x = 0; x <= side; x += 0.5f) {
          for (float y = 0; y <= side; y += 0.5f) outside += !polygon.Contains(corner + Vec2(x, y));
        }
      }
    }
  }
  EXPECT_EQ(outside, 0);
}

TEST(Outlines, AnswerQuestionsOfShape) {
  EXPECT_FALSE(IsClockwise(kSquare));
  EXPECT_TRUE(IsClockwise(Outline(kSquare.rbegin(), kSquare.rend())));
  EXPECT_TRUE(IsClockwise({}));

  EXPECT_TRUE(IsConvex(kSquare));
  EXPECT_TRUE(IsConvex(Outline{{0, 0}, {1, 1}}));
  EXPECT_FALSE(IsConvex(kDart));

  EXPECT_TRUE(HasPolygonIntersections(kBowTie, 0.001f));
  // The crossing lies halfway along both edges, and a tolerance of 1 is wide enough to dismiss it.
  EXPECT_FALSE(HasPolygonIntersections(kBowTie, 1));
  EXPECT_FALSE(HasPolygonIntersections(kSquare, 0));

  const std::pair<Vec2, bool> cases[] = {{{0.5f, 0.5f}, true}, {{2, 2}, false}, {{0, 0.5f}, true}, {{1, 0.5f}, false}};
  for (const auto& [p, isInside] : cases) EXPECT_EQ(SimplePolygonContainsPoint(kSquare, p), isInside) << ToText(p);

  // The nearest point is the corner (1, 1), which edges 1 and 2 share; the lower index wins.
  EXPECT_EQ(FindNearestPolygonEdge(kSquare, {2, 2}), QNTuple(1, Vec2(1, 0), Vec2(1, 1)));
  EXPECT_EQ(FindNearestPolygonEdge(kSquare, {-1, 0.5f}), QNTuple(3, Vec2(0, 1), Vec2(0, 0)));
  EXPECT_EQ(FindNearestPolygonEdge({}, {2, 2}), QNTuple(0, Vec2(0), Vec2(0)));
}

TEST(ConvexHull, WrapsFromTheFirstLeftmostPoint) {
  // Both (0, 0) and (0, 1) are leftmost, and the one listed first starts the walk. The inner point
  // and the one halfway along the bottom are dropped.
  EXPECT_EQ(ConvexHull(Outline{{0.5f, 0.5f}, {0, 0}, {1, 0}, {0.5f, 0}, {1, 1}, {0, 1}}, 0.001f), kSquare);
  EXPECT_EQ(ConvexHull(Outline{{1, 0}, {0, 1}, {1, 1}, {0, 0}}, 0.001f), (Outline{{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
  // These three points come back as they are, without being reordered or thinned out.
  EXPECT_EQ(ConvexHull(Outline{{2, 2}, {1, 1}, {0, 0}}, 0.001f), (Outline{{2, 2}, {1, 1}, {0, 0}}));
  // With a negative tolerance the start is never recognised again, so a limit has to end the walk,
  // here one point beyond the four.
  EXPECT_EQ(ConvexHull(kSquare, -1).size(), 5) << "a walk that never closes still ends";
}

TEST(SimplifyPolygon, KeepsWhatStraysTooFar) {
  const Outline wiggle{{0, 0}, {1, 0.1f}, {2, -0.1f}, {3, 0}};
  const Outline ends{{0, 0}, {3, 0}};
  EXPECT_EQ(SimplifyPolygon(wiggle, 0.5f), ends);
  EXPECT_EQ(SimplifyPolygon(wiggle, 0.05f), wiggle);
  EXPECT_EQ(SimplifyPolygon(wiggle, 0, 3, 0.05f, 0), ends);
  // One split keeps (1, 0.1); the remainder may not be split again, so (2, -0.1) goes.
  EXPECT_EQ(SimplifyPolygon(wiggle, 0, 3, 0.05f, 1), (Outline{{0, 0}, {1, 0.1f}, {3, 0}}));
  EXPECT_EQ(SimplifyPolygon(wiggle, 0, 3, -1, INT_MAX), wiggle);
  // Even with a negative tolerance a point exactly on the line is dropped.
  EXPECT_EQ(SimplifyPolygon(Outline{{0, 0}, {1.5f, 0}, {3, 0}}, -1), ends);
  EXPECT_THROW(SimplifyPolygon(wiggle, 0, 4, 1, 1), IndexOutOfRangeError);
}

TEST(CollapseTriangles, JoinsNeighboursForAsManyStepsAsItMay) {
  const std::vector<Outline> fan{{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}, {0, 1}}, {{1, 0}, {2, 0}, {1, 1}}};
  const auto collapsed = [&](int maxSteps) {
    return OutlinesOf(CollapseTriangles(TrianglesOf(fan), 0.001f, maxSteps));
  };
  EXPECT_EQ(collapsed(INT_MIN), fan);
  EXPECT_EQ(collapsed(1), fan);
  // The limit of 2 leaves room for one join, across the diagonal of the square.
  EXPECT_THAT(collapsed(2), ElementsAre(Outline{{0, 1}, {0, 0}, {1, 0}, {1, 1}}, fan[2]));
  EXPECT_THAT(collapsed(10), ElementsAre(Outline{{0, 1}, {0, 0}, {1, 0}, {2, 0}, {1, 1}}));
  EXPECT_THAT(CollapseTriangles({}, 0.001f, 10), IsEmpty());
}

// The first island comes back as a new polygon, but the later one is the caller's own triangle,
// grown to four points. The flat triangle is left out of the result.
TEST(CollapseTriangles, GrowsLaterIslandsInPlaceAndDropsSlivers) {
  const Triangles triangles = TrianglesOf(
      {{{8, 8}, {9, 8}, {9, 9}}, {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}}});
  const LogCapture log;
  EXPECT_THAT(CollapseTriangles(triangles, 0.001f, 10), ElementsAre(testing::Ne(triangles[0]), triangles[1]));
  EXPECT_EQ(triangles[1]->Points.size(), 4);
  EXPECT_THAT(log.errors, ElementsAre("this should not happend"));
}

TEST(Triangulate, AsksAnAlgorithmOnlyAboutFourDistinctPointsOrMore) {
  const Triangles answer = TrianglesOf({{{7, 7}, {8, 7}, {7, 8}}});
  OverrideTriangulateAlgorithm = [&](const Outline&) { return answer; };
  // The override is global and refers to answer, so it has to be gone before answer is.
  const ScopeExit restore([] { OverrideTriangulateAlgorithm = nullptr; });
  EXPECT_EQ(Polygon(kSquare).Triangulate(), answer);
  // Two corners are close enough to merge. The three that remain form the triangle, and the
  // override's answer is not used.
  EXPECT_THAT(OutlinesOf(Polygon({{0, 0}, {1, 0}, {1, 0.0005f}, {0, 1}}).Triangulate()),
              ElementsAre(Outline{{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_THAT(Polygon({{0, 0}, {0, 0}, {1, 1}, {1, 1}}).Triangulate(), IsEmpty());
}

TEST(Triangulate, CoversOnlyTheInside) {
  EXPECT_TRUE(Polygon(kDart).Contains({1.5f, 1}));
  EXPECT_FALSE(Polygon(kDart).Contains({0.5f, 1}));
  EXPECT_TRUE(Polygon(kBowTie).Contains({0.1f, 0.5f}));
  EXPECT_FALSE(Polygon(kBowTie).Contains({0.5f, 0.1f}));
  EXPECT_THAT(Polygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).Triangulate(), IsEmpty());
  EXPECT_THROW(Polygon({{0, 0}, {1, 0}, {INFINITY, 1}, {0, 1}}).Triangulate(), ArgumentError);
}

TEST(CutTriangleWithLine, SplitsByTheEdgesItCrosses) {
  const Triangle triangle({0, 0}, {2, 0}, {0, 2});
  // The first three lines cross two edges and give a quadrilateral and a triangle. The next three
  // pass through a corner and give two triangles. The last three do not split: one misses, one
  // runs along an edge, and one ends before reaching the triangle, so the cut is a segment and not
  // an endless line.
  const std::tuple<Vec2, Vec2, std::vector<Outline>> cases[] = {
      {{-1, 1}, {3, 1}, {{{0, 0}, {2, 0}, {1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {0, 2}}}},
      {{1, -1}, {1, 3}, {{{0, 0}, {0, 2}, {1, 1}, {1, 0}}, {{1, 0}, {1, 1}, {2, 0}}}},
      {{1, 0}, {0, 1}, {{{2, 0}, {0, 2}, {0, 1}, {1, 0}}, {{0, 1}, {1, 0}, {0, 0}}}},
      {{0, 0}, {2, 2}, {{{0, 0}, {1, 1}, {0, 2}}, {{0, 0}, {1, 1}, {2, 0}}}},
      {{0, 2}, {1, 0}, {{{0, 0}, {1, 0}, {0, 2}}, {{0, 2}, {1, 0}, {2, 0}}}},
      {{2, 0}, {0, 1}, {{{0, 0}, {0, 1}, {2, 0}}, {{2, 0}, {0, 1}, {0, 2}}}},
      {{5, 0}, {5, 1}, {triangle.Points}},
      {{0, 0}, {2, 0}, {triangle.Points}},
      {{-9, 1}, {-8.9f, 1}, {triangle.Points}},
  };
  for (const auto& [l0, l1, pieces] : cases) {
    const auto cut = OutlinesOf(CutTriangleWithLine(triangle, l0, l1, 0.001f));
    ASSERT_EQ(cut.size(), pieces.size()) << ToText(l0);
    for (std::size_t i = 0; i < cut.size(); ++i) EXPECT_THAT(cut[i], testing::Pointwise(IsNearEach(), pieces[i]));
  }
}

TEST(IntersectPolygonWithAABB, ReturnsWhatIsInside) {
  const auto clip = [](const Outline& outline, Rect rect, int maxSteps = 100) {
    return IntersectPolygonWithAABB(outline, rect, 0.001f, maxSteps);
  };
  EXPECT_THAT(OutlinesOf(clip(kDart, {0, 0, 3, 3})), ElementsAre(kDart));
  EXPECT_THAT(clip(kDart, {5, 5, 1, 1}), IsEmpty());
  EXPECT_THAT(clip({{0, 0}, {1, 1}}, {0, 0, 3, 3}), IsEmpty());
  // One step leaves no room for a join, so both triangles of the square stay.
  EXPECT_THAT(OutlinesOf(clip(kSquare, {0, 0, 1, 1}, 1)), ElementsAre(testing::SizeIs(3), testing::SizeIs(3)));

  const Outline arch{{0, 0}, {2, 0}, {2, 6}, {6, 6}, {6, 0}, {8, 0}, {8, 8}, {0, 8}};
  // The band from y 1 to 4 stays below the arch's top, which starts at 6, and leaves its two legs,
  // each 2 wide and 3 high.
  const Polygons legs = clip(arch, {-1, 1, 10, 3});
  ASSERT_EQ(legs.size(), 2);
  for (const auto& leg : legs) {
    EXPECT_THAT(leg->Bounds.Size(), IsNear(Vec2(2, 3)));
    for (const Vec2& corner : kSquare) EXPECT_TRUE(leg->Contains(leg->Bounds.Min() + 0.1f + corner * Vec2(1.8f, 2.7f)));
  }
}

}  // namespace
}  // namespace pomvel::QNPolygonMath

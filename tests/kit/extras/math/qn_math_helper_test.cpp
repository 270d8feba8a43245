/*
 * Pins down the results of the free math functions, mostly at the edges: empty ranges, zero-length
 * directions, extreme integers and steps that make no progress. The tests share no state and call
 * the functions directly with literal values. Most compare exactly, because the inputs were picked
 * so that floats can hold the answers; the rest allow a small tolerance. The stepped sequences are
 * lazy, so their errors are expected on the walk and not on the call that creates them.
 */
#include "kit/extras/math/qn_math_helper.h"

#include <climits>

#include "kit/extras/math/qn_equation.h"
#include "tests/support/vectors.h"
#include "tests/support/walks.h"

namespace pomvel::QNMathHelper {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Optional;
using testing::ThrowsMessage;

TEST(QNMathHelper, MapsClampsAndMoves) {
  EXPECT_EQ(MapIntoRange(5.f, 0.f, 10.f, 0.f, 1.f), 0.5f);
  EXPECT_EQ(MapIntoRange(20.0, 0.0, 10.0, 0.f, 1.f), 1);
  EXPECT_EQ(MapIntoRange(2.5, 0.0, 10.0, 1.0, 0.0), 0.75);
  // A source range of no width yields the low end of the target instead of a division by zero.
  EXPECT_EQ(MapIntoRange(9.f, 3.f, 3.f, 7.f, 8.f), 7);
  // With the bounds the wrong way round, the lower bound wins.
  EXPECT_EQ(Clamp(5, 10, 0), 10);
  EXPECT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(MoveTowards(10, 0, 3), 0);
  // The throw peaks at 2 halfway along its length of 4 and is back at 0 at the end.
  EXPECT_EQ(QNEquation::ThrowParable(2, 4, 2), 2);
  EXPECT_EQ(QNEquation::ThrowParable(2, 4, 4), 0);
}

TEST(QNMathHelper, RoundsHalvesToEven) {
  // Floats hold 2.5, 3.5 and 1.25 exactly, so these are true ties: 2.5 goes down to 2 and 3.5 up
  // to 4. Negative digits round in front of the decimal point, here to hundreds.
  const std::tuple<float, int, float> cases[] = {
      {2.5f, 0, 2}, {3.5f, 0, 4}, {-2.5f, 0, -2}, {1.25f, 1, 1.2f}, {1234, -2, 1200}};
  for (const auto& [v, digits, rounded] : cases) EXPECT_FLOAT_EQ(Round(v, digits), rounded) << v;
}

TEST(QNMathHelper, WrapsEveryInteger) {
  // The remainder is never negative, unlike that of the % operator. INT_MIN % INT_MAX is -1, which
  // becomes INT_MAX - 1 after one modulus is added.
  const std::tuple<int, int, int> cases[] = {{-1, 5, 4},      {7, 5, 2},       {-10, 5, 0},
                                             {INT_MIN, 3, 1}, {INT_MAX, 3, 1}, {INT_MIN, INT_MAX, INT_MAX - 1}};
  for (const auto& [i, mod, remainder] : cases) EXPECT_EQ(Mod(i, mod), remainder) << i;
  EXPECT_THAT([] { Mod(3, -2); }, ThrowsMessage<ArgumentError>("mod -2 is not allowed"));
  EXPECT_THROW(Mod(3, 0), ArgumentError);

  const char letters[] = {'a', 'b', 'c'};
  const std::pair<int, char> picks[] = {{-1, 'c'}, {0, 'a'}, {3, 'a'}, {4, 'b'}, {-3, 'a'}, {INT_MIN, 'b'}};
  for (const auto& [index, letter] : picks) EXPECT_EQ(GetWrapped(letters, index), letter) << index;
  // An empty list has to fail with an index error, not with the ArgumentError that a modulus of 0
  // raises.
  EXPECT_THROW(GetWrapped(std::vector<int>(), 0), IndexOutOfRangeError);
}

TEST(QNMathHelper, FloatModKeepsTheSignAndSurvivesHugeQuotients) {
  EXPECT_EQ(Mod(-7.5f, 2.f), -1.5f);
  // The quotient of 2^40 and 3 is far beyond an int, so it must not pass through one. Every even
  // power of two leaves 1 when divided by 3.
  EXPECT_EQ(Mod(0x1p40f, 3.f), 1);
  EXPECT_EQ(Mod(5.f, 0.f), 5);
}

TEST(QNMathHelper, SteppedSequencesEndOnTheirMaximum) {
  EXPECT_THAT(TwoWalks(EnumValuesBetween(0, 1, 0.25f)), Each(ElementsAre(0, 0.25f, 0.5f, 0.75f, 1)));
  // When the steps land on the maximum, EnumValuesFromTo gives it once more at the end;
  // EnumValuesBetween above gives it once.
  EXPECT_THAT(TwoWalks(EnumValuesFromTo(0, 1, 0.5f)), Each(ElementsAre(0, 0.5f, 1, 1)));
  EXPECT_THAT(EnumValuesFromTo(0, 1, 0.75f).ToVector(), ElementsAre(0, 0.75f, 1));
  EXPECT_THAT(EnumValuesBetween(2, 1, 0.5f).ToVector(), ElementsAre(1));
  EXPECT_THAT(EnumValuesFromTo(1, 1, 0.5f).ToVector(), ElementsAre(1));
}

TEST(QNMathHelper, SteppedSequencesRefuseAStepThatGoesNowhere) {
  for (const auto sequence : {EnumValuesBetween, EnumValuesFromTo}) {
    Generator<float> notYetWalked = sequence(0, 1, 0);
    // Creating the sequence has not thrown. Each attempt to walk it does, so the first failure
    // must not leave it looking finished.
    for (int walk = 0; walk < 2; ++walk) {
      EXPECT_THAT([&] { notYetWalked.begin(); }, ThrowsMessage<ArgumentError>("delta <= 0"));
    }
    // NAN makes every ordered comparison false, so a plain test for delta <= 0 would let it
    // through.
    EXPECT_THROW(sequence(0, 1, NAN).ToVector(), ArgumentError);
    // Floats near 1e9 are 64 apart, so adding 1 changes nothing and the walk would never end.
    EXPECT_THROW(sequence(1e9f, 2e9f, 1).ToVector(), ArgumentError);
  }
}

TEST(QNMathHelper, ProjectsAndMeasures) {
  EXPECT_EQ(ProjectOntoLine({3, 4, 0}, {0, 1, 0}, {2, 0, 0}), Vec3(3, 1, 0));
  EXPECT_EQ(ProjectOntoLine({3, 4, 0}, {0, 1, 0}, {0, 0, 0}), Vec3(0, 1, 0));
  EXPECT_EQ(ProjectOntoPlane({3, 4, 5}, {0, 1, 0}, {0, 1, 0}), Vec3(3, 1, 5));
  EXPECT_EQ(ReflectVector({1, -1, 0}, {0, 1, 0}), Vec3(1, 1, 0));
  EXPECT_THAT(RotateVectorAroundAxis({0, 0, 1}, {0, 5, 0}, 90), IsNear(Vec3(1, 0, 0)));
  // The nearest point is the end (2, 0) and not the foot on the extended line, which leaves a
  // 3-4-5 triangle.
  EXPECT_EQ(MinDistanceToLineSegment({0, 0}, {2, 0}, {5, 4}), 5);
  EXPECT_EQ(MinDistanceToLineSegment({0, 0}, {0, 0}, {3, 4}), 5);
  EXPECT_EQ(MinDistanceToAABB({1, 0.5f, 0.5f}, Vec3(0), Vec3(1)), 0);
  EXPECT_EQ(MinDistanceToAABB({4, -4, 0.5f}, Vec3(0), Vec3(1)), 5);
  // Overlapping circles give a negative distance: 3 - 2 - 2 = -1.
  EXPECT_EQ(CalculateCircleMinDistance({0, 0, 0}, 2, {3, 0, 0}, 2), -1);
}

TEST(QNMathHelper, FindsOrthogonalUnitVectors) {
  EXPECT_EQ(GetOrthogonalUnitVector({0, 0, 1}), Vec3(1, 0, 0));
  EXPECT_EQ(GetOrthogonalUnitVector({1, 0, 0}), Vec3(0, 1, 0));
  // The drawn vector is random, so its properties are checked and not its value. The second normal
  // is almost the z axis, where a cross product with that axis nearly vanishes.
  for (const Vec3& normal : {Normalized(Vec3(1, 2, 3)), Vec3(1e-7f, 0, 1)}) {
    const Vec3 drawn = GetRandomOrthogonalUnitVector(normal);
    EXPECT_NEAR(glm::dot(drawn, normal), 0, 1e-5);
    EXPECT_NEAR(glm::length(drawn), 1, 1e-5);
  }
}

TEST(QNMathHelper, AnglesGoRoundTheWholeCircle) {
  EXPECT_FLOAT_EQ(CalcAngleBetweenCCW360({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), 90);
  EXPECT_FLOAT_EQ(CalcAngleBetweenCCW360({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 270);
  // Equal directions count as a full turn, not as 0, and so does a vector without length.
  EXPECT_EQ(CalcAngleBetweenCCW360({1, 0, 0}, {1, 0, 0}, {0, 0, 1}), 360);
  EXPECT_EQ(CalcAngleBetweenCCW360({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), 360);
}

TEST(QNMathHelper, GradientRampsAcrossTheLine) {
  // The value is 0.5 on the line and falls by 0.25 per unit of y, so a width of 2 reaches that far
  // to either side. Beyond it the value stays at 0 or 1, and the point's x and z play no part.
  const std::pair<float, float> cases[] = {{0, 0.5f}, {1, 0.25f}, {9, 0}, {-1, 0.75f}, {-9, 1}};
  for (const auto& [y, value] : cases) EXPECT_EQ(Gradient(Vec3(0), {1, 0, 0}, {0, 1, 0}, 2, {4, y, 7}), value) << y;
}

TEST(QNMathHelper, IntersectsLinesAndSegments) {
  EXPECT_THAT(IntersectLines({0, 0}, {2, 2}, {0, 2}, {2, 0}, true), Optional(Vec2(1, 1)));
  EXPECT_THAT(IntersectLines({0, 0}, {1, 1}, {0, 4}, {4, 0}, false), Optional(Vec2(2, 2)));
  // The lines still meet at (2, 2), but that is past the end (1, 1) of the first segment, and the
  // last argument limits the search to segments.
  EXPECT_FALSE(IntersectLines({0, 0}, {1, 1}, {0, 4}, {4, 0}, true));
  EXPECT_FALSE(IntersectLines({0, 0}, {1, 1}, {0, 1}, {1, 2}, false));
  EXPECT_FALSE(IsPointOnLine({1, 1}, {1, 1}, {1, 1}));
}

TEST(QNMathHelper, NamesTheSideOfARectangleThatIsHit) {
  const Rect rect{0, 0, 2, 2};
  // The diagonal runs through a corner, which belongs to two sides, so the same point is reported
  // twice.
  EXPECT_THAT(IntersectLineRect({-1, -1}, {1, 1}, rect), ElementsAre(Vec2(0, 0), Vec2(0, 0)));
  const std::pair<Vec2, int> cases[] = {{{-1, 1}, 0}, {{1, 3}, 1}, {{3, 1}, 2}, {{1, -1}, 3}};
  int side = -1;
  for (const auto& [outside, expected] : cases) {
    EXPECT_THAT(IntersectLineRect({1, 1}, outside, rect, side), Optional((outside + 1.f) / 2.f));
    EXPECT_EQ(side, expected);
  }
  EXPECT_FALSE(IntersectLineRect({5, 5}, {6, 7}, rect, side));
  // A miss also leaves 0 here, which is the number of the side at x = 0. Look at the returned
  // point before relying on the side.
  EXPECT_EQ(side, 0);
}

}  // namespace
}  // namespace pomvel::QNMathHelper

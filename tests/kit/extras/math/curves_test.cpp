/*
 * Checks a path of timed points, the Hermite formula, and number sequences that run evenly from
 * one value to another. PathAt sets its points on a parabola and letters them in order of
 * insertion. Names can therefore show where each insertion ended up, and the expected positions
 * follow from t * t.
 */
#include "kit/extras/math/qn_hermite_path_and_time.h"
#include "kit/extras/math/qn_number_sequence.h"
#include "tests/support/vectors.h"
#include "tests/support/walks.h"

namespace pomvel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using Path = QNHermitePathAndTime<char>;

/// Points named 'a', 'b' and so on, on the parabola (t, t * t).
Path PathAt(std::initializer_list<float> times) {
  Path path;
  char name = 'a';
  for (const float t : times) path.AddPointInTime(t, {t, t * t, 0}, name++);
  return path;
}

std::string Names(const Path& path) {
  std::string names;
  for (const auto& point : path.EnumPoints()) names += point.Param;
  return names;
}

TEST(QNSpline, TensionAndBiasShapeTheTangents) {
  // mu, tension, bias and the value through -2, 0, 1, 1.
  const std::array<float, 4> cases[] = {{0, 0.3f, 0.7f, 0},       {1, 0.3f, 0.7f, 1},   {0.25f, 1, 0, 0.15625f},
                                        {0.5f, 0, 0, 0.625f},     {0.5f, 0, 1, 0.625f}, {0.25f, 0, 1, 0.390625f},
                                        {0.25f, 0, -1, 0.296875f}};
  // At mu 0 and 1 the result is the second and third value, whatever the tension and bias. Tension
  // 1 flattens both tangents, so mu 0.25 leaves 3 * 0.0625 - 2 * 0.015625 = 0.15625. At mu 0.5 the
  // biases 0 and 1 both give 0.625, so only the quarter cases tell biases apart.
  for (const auto& [mu, tension, bias, value] : cases) {
    EXPECT_EQ(QNSpline::HermiteInterpolate(-2.f, 0.f, 1.f, 1.f, mu, tension, bias), value) << mu << " " << bias;
  }
}

TEST(QNHermitePathAndTime, KeepsItsPointsInOrderOfTime) {
  EXPECT_EQ(Names(PathAt({0, 2, 1})), "acb");
  EXPECT_EQ(Names(PathAt({0, 1, 2, 1})), "abdc");
  // A second point at the last time goes in front of the last point, while the other duplicates
  // here land behind the point they equal.
  EXPECT_EQ(Names(PathAt({0, 1, 2, 2})), "abdc");
  EXPECT_EQ(Names(PathAt({0, 1, 2, 0})), "adbc");

  Path path = PathAt({0, 1, 2, 3, 4, 5, 6});
  EXPECT_THROW(path.AddPointInTime(-1, {}, 'x'), IndexOutOfRangeError);
  path.SafeRemovePointsBefore(1);
  EXPECT_EQ(Names(path), "bcdefg");
  path.SafeRemovePointsBefore(100);
  EXPECT_EQ(Names(path), "cdefg");
  // Time 9 lies behind the last point and would be in order, so the error comes from changing the
  // path during a walk.
  EXPECT_THROW(for (const auto& point
                    : path.EnumPoints()) path.AddPointInTime(9, {}, point.Param),
               InvalidOperationError);
}

TEST(QNHermitePathAndTime, CurvesBetweenItsPointsAndRestsAtItsEnds) {
  const Path path = PathAt({0, 1, 2, 3});
  EXPECT_EQ(path.GetPointAt(-5), Vec3(0));
  EXPECT_EQ(path.GetPointAt(2), Vec3(2, 4, 0));
  // The tangents are (4 - 0) / 2 = 2 and (9 - 1) / 2 = 4, so the height is 2.5 + 0.125 * 2 - 0.125
  // * 4 = 2.25, right on the parabola.
  EXPECT_EQ(path.GetPointAt(1.5f), Vec3(1.5f, 2.25f, 0));
  EXPECT_EQ(path.GetPointAt(50), Vec3(3, 9, 0));
  EXPECT_EQ(PathAt({2}).GetPointAt(7), Vec3(2, 4, 0));
  EXPECT_THROW(Path().GetPointAt(0), IndexOutOfRangeError);
  EXPECT_THROW(Path().TimeEnd(), IndexOutOfRangeError);

  // Empties the record of drawn lines, so that the next Take holds nothing but this step.
  Gizmos::Take();
  path.DrawDebugStep(0, 1, 2, 3, 2);
  const auto lines = Gizmos::Take();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].to, path.GetPointAt(1.5f));
  path.DrawDebug(2, 0.1f, colors::kCyan, {});
  EXPECT_EQ(Gizmos::Take().back().color, colors::kCyan);
}

TEST(QNNumberSequence, SpreadsItsPointsEvenly) {
  using namespace QNNumberSequence;
  EXPECT_THAT(TwoWalks(FromTo(0, 1, 5)), Each(ElementsAre(0, 0.25f, 0.5f, 0.75f, 1)));
  EXPECT_THAT(FromTo(3, 7, 2).ToVector(), ElementsAre(3, 7));
  EXPECT_THAT(FromTo(3, 7, 1).ToVector(), ElementsAre(3));
  EXPECT_THAT(FromTo(3, 7, std::numeric_limits<int>::min()).ToVector(), ElementsAre(7));
  // A step of 0.3 does not divide the range, so it is stretched to a third and the sequence still
  // ends exactly on 1.
  EXPECT_THAT(TwoWalks(FromToDelta(0, 1, 0.3f)), Each(ElementsAre(0, FloatEq(1 / 3.f), FloatEq(2 / 3.f), 1)));
  EXPECT_THAT(FromToDelta(0, 1, 0).ToVector(), ElementsAre(1));
}

}  // namespace
}  // namespace pomvel

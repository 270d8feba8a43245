/*
 * Runs small painted images through the steps that turn pixels into lines: colour classes and
 * regions, distances to the border, chosen cells, traced paths, and finally nodes and areas.
 * Pictures go in as rows of letters and number grids come out as rows of digits, so input and
 * result can be compared by eye. Path tests start from one shared configuration and change just
 * the settings they are about. The later tests feed hand-made lines straight to the steps that
 * follow tracing, which pins each step by itself.
 */
#include "kit/extras/imaging/qn_image_vectorization.h"

#include <climits>

#include "tests/support/vectors.h"

namespace pomvel::QNImageVectorization {
namespace {

using namespace internal;
using testing::ElementsAre;
using testing::IsEmpty;
using Rows = std::vector<std::string>;
using Lines = std::vector<Line>;

/// 'r' is red, 'b' is blue and the rest white. The first row is y = 0.
PixelTexture Paint(const Rows& rows) {
  // The first row sets the width, so there must be one, and no other row may be shorter.
  PixelTexture texture(rows[0].size(), rows.size());
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) {
      texture.SetPixel(x, y, rows[y][x] == 'r' ? colors::kRed : rows[y][x] == 'b' ? colors::kBlue : colors::kWhite);
    }
  }
  return texture;
}

// Needs a count that is a multiple of the width, and numbers of one digit if the columns are to
// line up.
Rows Digits(const std::vector<int>& numbers, std::size_t width) {
  Rows rows(numbers.size() / width);
  for (std::size_t i = 0; i < numbers.size(); ++i) rows[i / width] += std::to_string(numbers[i]);
  return rows;
}

bool IsInk(int, int, Color color) { return color != colors::kWhite; }

constexpr RasterConfig kStrokes{.MaxLinePoints = 100,
                                .SimplifyEpsion = 0.5f,
                                .CenterMaxCellOverSize = 1,
                                .MinLinePoints = 2,
                                .MaxNeighbours = 3,
                                .ExpandScanDelta = 1,
                                .SimplifyRuns = 1,
                                .FloodFillColorResolution = 4};

Paths Trace(
    const Rows& rows, const std::function<void(RasterConfig&)>& adjust = [](RasterConfig&) {}) {
  // The adjustment works on a copy, so no test changes the settings of the next.
  RasterConfig config = kStrokes;
  adjust(config);
  return BuildPaths(Paint(rows), config, {}, IsInk);
}

TEST(RasterAnalysis, ClassesColoursInOrderOfAppearance) {
  const Color pixels[] = {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0.25f, 0, 0}, {0, 0, 0.9f, 1}};
  // Classes count down from -1 in the order in which they first appear. Pixels 0 and 2 share a
  // class at this resolution although their colours differ.
  EXPECT_THAT(ColorIndexPixels(pixels, 2, 2, 4, false), ElementsAre(-1, -2, -1, -3));
  // With the last argument true, the three pixels of alpha 0 fall into one class whatever their
  // colour.
  EXPECT_THAT(ColorIndexPixels(pixels, 2, 2, 4, true), ElementsAre(-1, -1, -1, -2));
  EXPECT_THAT(ColorIndexPixels(pixels, 2, 2, 0, false), testing::Each(-1));
  EXPECT_EQ(ColorIndexPixels(pixels, 2, 2, INT_MAX, false).size(), 4);
  // -2 times -2 equals the number of pixels, so the product alone would not show that these sizes
  // are invalid.
  EXPECT_THAT(ColorIndexPixels(pixels, -2, -2, 4, false), IsEmpty());
  EXPECT_THROW(ColorIndexPixels(pixels, 3, 2, 4, false), IndexOutOfRangeError);
  // 65536 times 65536 is 2^32, which becomes 0 in 32 bits and would then seem to fit the four
  // pixels.
  EXPECT_THROW(ColorIndexPixels(pixels, 1 << 16, 1 << 16, 4, false), IndexOutOfRangeError);
  EXPECT_TRUE(ColorEq(colors::kRed, colors::kRed.WithAlpha(0), true, 1e-6f));
  // Alpha differs by 1 and the tolerance is 1, so a gap as large as the tolerance already counts
  // as different.
  EXPECT_FALSE(ColorEq(colors::kRed, colors::kRed.WithAlpha(0), false, 1));
}

TEST(RasterAnalysis, NumbersRegionsColumnByColumn) {
  const PixelTexture image = Paint({"r.r.", "rrr.", "b..r"});
  // Numbers are given while going down each column, so the blue pixel at the lower left gets 2
  // before the top of the next column gets 3. Regions join along sides only: the red pixel at (3,
  // 2) touches (2, 1) at a corner and becomes region 6.
  EXPECT_EQ(Digits(CalculateFloodFillRegions(image.Pixels(), 4, 3, 4, false), 4), (Rows{"1315", "1115", "2446"}));

  std::vector ids{7, 7, 8};
  // Replacing 7 by 7 must come to an end although filled cells still match. The next call starts
  // at x = 3, just outside a width of 3, and must change nothing.
  CalculateFloodFillRegionsExpand(ids, 3, 1, 0, 0, 7, 7);
  CalculateFloodFillRegionsExpand(ids, 3, 1, 3, 0, 8, 9);
  EXPECT_THAT(ids, ElementsAre(7, 7, 8));
}

TEST(RasterAnalysis, MeasuresTheWayToTheBorder) {
  // Cells at the edge of the image count as 1, and each step inward along a side adds 1.
  EXPECT_EQ(Digits(CalculateBorderDistance(5, 5, [](int, int) { return true; }), 5),
            (Rows{"11111", "12221", "12321", "12221", "11111"}));
  // The excluded cell at (4, 2) is 0 and its four side neighbours are 1. Diagonal neighbours stay
  // at 2, so distance is not measured across corners.
  EXPECT_EQ(Digits(CalculateBorderDistance(7, 5, [](int x, int y) { return x != 4 || y != 2; }), 7),
            (Rows{"1111111", "1222121", "1221011", "1222121", "1111111"}));

  const PixelTexture corner = Paint({"r..", "...", "..."});
  // The normal has length 1 and points away from the white pixels to the right and in the row y =
  // 1, out of the image.
  EXPECT_THAT(CalculatePixelNormal(corner.Pixels(), 3, 3, 0, 0, IsInk), IsNear(Vec2(-0.7071f)));
  // Stepping to the neighbours of this position would overflow an int, yet the answer is simply
  // zero.
  EXPECT_EQ(CalculatePixelNormal(corner.Pixels(), 3, 3, INT_MAX, INT_MIN, IsInk), Vec2(0));
}

TEST(RasterAnalysis, PaintsOverSpecks) {
  const PixelTexture image = Paint({"r...rr.", "......."});
  const auto specksLeft = [&](int closeThreshold, int runs) {
    // RemoveHoles edits the pixels in place, so each call starts from a fresh copy.
    std::vector pixels(image.Pixels().begin(), image.Pixels().end());
    RemoveHoles(pixels, 7, 2, colors::kWhite.WithAlpha(0), 1, closeThreshold, runs, true);
    return 14 - std::ranges::count(pixels, colors::kWhite);
  };
  EXPECT_EQ(specksLeft(0, 1), 3);
  // A threshold of 1 takes the lone pixel and leaves the pair, even after INT_MAX runs. A
  // threshold of 2 takes the pair as well, and without runs nothing happens.
  EXPECT_EQ(specksLeft(1, INT_MAX), 2);
  EXPECT_EQ(specksLeft(2, 1), 0);
  EXPECT_EQ(specksLeft(2, 0), 3);
}

TEST(BuildPaths, FollowsTheMiddleOfAStroke) {
  const Rows stroke(3, ".rrrrr.");
  std::vector<int> chosen;
  const auto peek = [&](const std::vector<int>& distances, const CellSelection& cells) {
    // Cells that were not chosen are written as 0, so one grid shows both the choice and the
    // distances.
    for (std::size_t i = 0; i < cells.size(); ++i) chosen.push_back(cells[i] ? distances[i] : 0);
  };
  // Cells 2, 3 and 4 of the middle row are chosen. The line keeps its two ends, because (3, 1)
  // lies straight between them. This call also fills the grid checked next.
  EXPECT_EQ(BuildPaths(Paint(stroke), kStrokes, peek, IsInk), (Paths{{{{4, 1}, {2, 1}}}, {}, {colors::kRed}}));
  EXPECT_EQ(Digits(chosen, 7), (Rows{"0000000", "0022200", "0000000"}));

  EXPECT_EQ(Trace(stroke, [](auto& config) { config.MaxNeighbours = 0; }), Paths());
  const auto boundless = [](RasterConfig& c) {
    c.CenterMaxCellOverSize = c.ExpandScanDelta = c.SimplifyRuns = INT_MAX;
  };
  // Settings of INT_MAX must neither overflow nor change the result that 1 gives.
  EXPECT_EQ(Trace(stroke, boundless), Trace(stroke));
}

TEST(BuildPaths, EndsLinesWhereTheColourChangesAndConnectsThem) {
  const auto [lines, connections, lineColors] =
      Trace({"b.rrrrbbbb"}, [](auto& config) { config.ConnectionDistance = 2; });
  // The blue pixel at x = 0 stands alone, which is below the two points a line needs. The red and
  // blue lines meet at x = 5 and 6, within the connection distance of 2, and the link is listed
  // from both sides.
  EXPECT_EQ(lines, (Lines{{{5, 0}, {2, 0}}, {{9, 0}, {6, 0}}}));
  EXPECT_THAT(connections, ElementsAre(Connection{0, 1, 0, 1}, Connection{1, 0, 1, 0}));
  EXPECT_THAT(lineColors, ElementsAre(colors::kRed, colors::kBlue));
  EXPECT_EQ(connections[0].ToString(), "[Connection LIA=0 LIB1 PIA=0 PIB1]");
}

TEST(BuildPaths, GrowsBothWaysUpToItsLimit) {
  const Rows arrow{"..r", ".r.", "r..", ".r.", "..r"};
  const auto traced = [&](int maxLinePoints) {
    return Trace(arrow,
                 [=](RasterConfig& config) {
                   config.FloodFillColorResolution = 0;  // One region, or the diagonal steps would each leave theirs.
                   config.MaxLinePoints = maxLinePoints;
                 })
        .a;
  };
  EXPECT_THAT(traced(100), ElementsAre(Line{{2, 0}, {0, 2}, {2, 4}}));
  // With a limit of 2 the line still gets one step on either side of (0, 2), so it has three
  // points.
  EXPECT_THAT(traced(2), ElementsAre(Line{{1, 1}, {0, 2}, {1, 3}}));
}

TEST(BuildPaths, OutlinesAnArea) {
  const auto outline = [](RasterConfig& config) {
    config.IsArea = config.FixCrossings = true;
    config.MaxNeighbours = 9;
    config.SimplifyRuns = 0;
  };
  const Lines lines = Trace({".......", ".rrrrr.", ".rrrrr.", ".rrrrr.", ".rrrrr.", "......."}, outline).a;
  ASSERT_EQ(lines.size(), 1);
  // The area is 5 by 4 cells, so its border has 2 * 5 + 2 * 4 - 4 = 14. Without simplification
  // none of them is dropped.
  EXPECT_EQ(lines[0].size(), 14);
  for (const Vec2& p : lines[0]) EXPECT_TRUE(p.x == 1 || p.x == 5 || p.y == 1 || p.y == 4) << ToText(p);
}

TEST(Polylines, AreUntangled) {
  const Line bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  const Line hook{{0, 0}, {1, 0}, {2, 0}, {2, 1}};
  const Line straight{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  // The functions reorder a line in place, so this works on a copy and hands it back.
  const auto after = [](void (*untangle)(Line&), Line line) {
    untangle(line);
    return line;
  };
  EXPECT_EQ(after(RemoveCrossings, bowTie), (Line{{0, 0}, {0, 2}, {2, 2}, {2, 0}}));
  // RemoveCrossings reorders the hook while RemoveTwists keeps it as it is, so one cannot stand in
  // for the other. Both leave the first point in front.
  EXPECT_EQ(after(RemoveCrossings, hook), (Line{{0, 0}, {2, 1}, {2, 0}, {1, 0}}));
  EXPECT_EQ(after(RemoveCrossings, straight), straight);
  EXPECT_EQ(after(RemoveTwists, bowTie), (Line{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  EXPECT_EQ(after(RemoveTwists, hook), hook);
  // The segment crosses the hook between points 1 and 2. A range beyond both ends of the line is
  // accepted, while the range from 0 to 1 misses the crossing.
  EXPECT_TRUE(IsSegmentIntersectingLine({1.5f, -1}, {1.5f, 1}, -5, 99, hook));
  EXPECT_FALSE(IsSegmentIntersectingLine({1.5f, -1}, {1.5f, 1}, 0, 1, hook));
}

TEST(Polylines, FindWhatIsNearest) {
  const Line around{{-1, 0}, {5, 5}, {1, 0}};
  const auto shunLeft = [](Vec2, Vec2 q) { return q.x < 0 ? 1.f : 0.f; };
  // Points 0 and 2 are equally far from the origin, so the earlier one wins. A third argument of
  // (1, 0) tips the choice to point 2, and so does a penalty on the left.
  EXPECT_EQ(FindNearest(around, {0, 0}, {0, 0}), 0);
  EXPECT_EQ(FindNearest(around, {0, 0}, {1, 0}), 2);
  EXPECT_EQ(FindNearest(around, {0, 0}, {0, 0}, shunLeft), 2);
  // Both points at distance 1 count here, whatever the third argument favours; the penalty removes
  // one of them.
  EXPECT_EQ(CountNearest(around, {0, 0}, {1, 0}), 2);
  EXPECT_EQ(CountNearest(around, {0, 0}, {1, 0}, shunLeft), 1);
  EXPECT_EQ(FindLineInDist(Lines{{{5, 4}}, {}, around}, 0, {5, 4}), QNTuple(2, 1));
  EXPECT_EQ(FindLineInDist(Lines{around}, 0, {5, 4}), QNTuple(0, 0));

  const auto firstToPeak = [](float x) { return ConnectEnds(Lines{{{-1, 0}, {1, 0}}, {{x, 1}, {x, 50}}}, 3).at(0); };
  EXPECT_EQ(firstToPeak(-0.5f), (Connection{0, 1, 0, 0}));
  EXPECT_EQ(firstToPeak(0), (Connection{0, 1, 1, 0})) << "a tie goes to the end";
}

TEST(CreateNodes, LinksAlongLinesAndAcrossConnectionsOnce) {
  const Lines lines{{{0, 0}, {1, 0}}, {{5, 5}}};
  const Connection connections[] = {{1, 0, 0, 1}, {0, 1, 1, 0}, {0, 0, 0, 1}, {1, 1, 0, 0}};
  const auto nodes = CreateNodes(lines, connections, {1, 0, 0}, {0, 0, 2});
  ASSERT_EQ(nodes.size(), 3);
  EXPECT_EQ(nodes[1]->ToString(), "[Node Id=2 Pos=(1.0, 0.0, 0.0) Conns=1 | 3 | ]");
  // The link to itself stays in the list, and the doubled link appears once. The second axis has
  // length 2, so y = 5 becomes z = 10.
  EXPECT_EQ(nodes[2]->ToString(), "[Node Id=3 Pos=(5.0, 0.0, 10.0) Conns=2 | 3 | ]");
  EXPECT_EQ(nodes[1]->GetOtherConnected(nodes[0].get()), nodes[2].get());
  EXPECT_EQ(nodes[0]->GetOtherConnected(nodes[1].get()), nullptr);
  // The angle comes from the flat coordinates, where the way is (-5, -5). In world space, with z
  // stretched by 2, it would not be -135 degrees.
  EXPECT_FLOAT_EQ(NodeAngle(*nodes[2], *nodes[0]), glm::radians(-135.f));
  EXPECT_THROW(CreateNodes(lines, std::array{Connection{0, 0, 0, 3}}, {}, {}), KeyNotFoundError);
}

TEST(CreateAreas, CentresOnAllPointsButTheLast) {
  const Lines lines{{{0, 0}, {1, 1}}, {{0, 0}, {3, 0}, {3, 3}, {0, 3}}};
  const auto areas = CreateAreas(lines, {}, std::array{colors::kRed, colors::kBlue}, {1, 0, 0}, {0, 0, 1});
  // The first line has too few points for an area, yet it still uses up its colour, so the second
  // gets blue.
  ASSERT_EQ(areas.size(), 1);
  EXPECT_EQ(areas[0].Color, colors::kBlue);
  // The mean of (0, 0), (3, 0) and (3, 3) is (2, 1). The last point is left out of the mean but
  // stays among the points.
  EXPECT_EQ(areas[0].Center, Vec3(2, 0, 1));
  EXPECT_EQ(areas[0].Points.at(3), Vec3(0, 0, 3));
  EXPECT_THROW(CreateAreas(lines, {}, std::array{colors::kRed}, {}, {}), IndexOutOfRangeError);
}

}  // namespace
}  // namespace pomvel::QNImageVectorization

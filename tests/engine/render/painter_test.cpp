/*
 * Checks the software painter pixel by pixel on a small square picture that the fixture clears to
 * black. Painted builds a texture from a function of the texel's position, and the tests draw it
 * as a rectangle or as a quad given by an origin and two sides. At reads one pixel with y up, and
 * All hands over the whole picture for checks on seams, fringes and clipping. Drawing adds to what
 * is there until Begin clears it, so some tests begin again in between.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/base/errors.h"
#include "engine/render/screen.h"
#include "engine/render/software/software_painter.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

constexpr Pixel kBlack = 0xFF000000;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kBlue = 0xFF0000FF;
constexpr Color32 kRedTexel{255, 0, 0};
constexpr Color32 kBlueTexel{0, 0, 255};

// Pixels are laid out as 0xAARRGGBB, so green is the second byte from below.
int Green(Pixel pixel) { return (pixel >> 8) & 0xFF; }

Texture Painted(int width, int height, const std::function<Color32(int x, int y)>& paint) {
  std::vector<Color32> texels;
  // Goes row by row, with y = 0 as the top row of the texture.
  for (int i = 0; i < width * height; ++i) texels.push_back(paint(i % width, i / width));
  Texture texture(width, height);
  texture.Update({0, 0, width, height}, texels);
  return texture;
}

class SoftwarePainting : public testing::Test {
 protected:
  static constexpr int kSide = 41;

  SoftwarePainting() {
    Screen::SetSize(kSide, kSide);
    painter.Begin(colors::kBlack);
  }

  /// With y up, as the painter takes it.
  Pixel At(int x, int y) const { return painter.Picture().Row(kSide - 1 - y)[x]; }

  // Takes the start of the row after the last as the end, so the rows have to follow one another
  // without gaps.
  std::vector<Pixel> All() const { return {painter.Picture().Row(0), painter.Picture().Row(kSide)}; }

  Engine engine;
  SoftwarePainter painter;
};

TEST_F(SoftwarePainting, PutsATextureUprightTurnedOrMirrored) {
  const Texture redOnTopLeft = Painted(8, 8, [](int x, int y) { return x < 4 && y < 4 ? kRedTexel : kBlueTexel; });
  const struct {
    Vec2 origin, across, up;
    glm::ivec2 red;
  } cases[] = {{{0, 0}, {40, 0}, {0, 40}, {10, 30}},
               {{40, 0}, {-40, 0}, {0, 40}, {30, 30}},
               {{40, 0}, {0, 40}, {-40, 0}, {10, 10}}};
  // The red quarter has its middle at a quarter of the way across and three quarters up. In the
  // third case that is (40, 0) + (0, 10) + (-30, 0) = (10, 10).
  for (const auto& [origin, across, up, red] : cases) {
    painter.Draw({origin, across, up, &redOnTopLeft, {0, 0, 8, 8}});
    for (const glm::ivec2& point : {glm::ivec2{10, 10}, {10, 30}, {30, 10}, {30, 30}}) {
      EXPECT_EQ(At(point.x, point.y), point == red ? kRed : kBlue) << ToText(across) << ToText(Vec2(point));
    }
  }
}

TEST_F(SoftwarePainting, LeavesNoSeamsBetweenTilesAndLetsNoNeighbourBleedIn) {
  const Texture sheet =
      Painted(48, 48, [](int x, int y) { return x / 16 == 1 && y / 16 == 1 ? kRedTexel : kBlueTexel; });
  // A black pixel would be a seam and a blue one a neighbour bleeding in. At 900 a texel is about
  // 56 pixels wide, so the picture shows nothing but the outermost texel, where smoothing is
  // tempted to reach across the edge.
  for (const float side : {2.3f, 6.5f, 16.f, 29.7f, 900.f}) {
    painter.Begin(colors::kBlack);
    for (float y = -0.5f; y < kSide; y += side) {
      for (float x = -0.5f; x < kSide; x += side) painter.Draw(sheet, {16, 16, 16, 16}, {x, y, side, side});
    }
    EXPECT_THAT(All(), testing::Each(kRed)) << side;
  }
}

TEST_F(SoftwarePainting, LeavesNoFringeWhereASpriteFadesOut) {
  const Texture dot = Painted(16, 16, [](int x, int y) {
    // The clear texels are black underneath. Blending colours without regard to alpha would let
    // that black darken the edge, which shows on a white ground.
    return x + y > 15 ? Color32{0, 0, 0, 0} : Color32{255, 255, 255};
  });
  painter.Begin(colors::kWhite);
  painter.Draw(dot, {0, 0, 16, 16}, {1, 1, 37, 37});
  painter.Draw({{20, 2}, {5, 3}, {-3, 5}, &dot, {0, 0, 16, 16}});
  // One step below 255 is left for rounding.
  for (const Pixel pixel : All()) ASSERT_GE(Green(pixel), 254);
}

TEST_F(SoftwarePainting, AveragesFineDetailWhenItShrinksFar) {
  // Two texels in eight are white, so the mean is 255 / 4, about 64. Each pixel spans some 20
  // texels, and a painter that looked at just a few of them would stray from it.
  const Texture stripes = Painted(256, 256, [](int x, int) { return x % 8 < 2 ? Color32{255, 255, 255} : Color32{}; });
  for (const bool isSnapped : {true, false}) {
    painter.Draw({{0, 0}, {13, 0}, {0, 13}, &stripes, {0, 0, 256, 256}, colors::kWhite, isSnapped});
    for (int x = 1; x < 12; ++x) EXPECT_NEAR(Green(At(x, 6)), 64, 4) << x;
  }
}

TEST_F(SoftwarePainting, TintsBlendsAndClips) {
  const Texture white = Painted(1, 1, [](int, int) { return Color32{255, 255, 255}; });
  // The clip holds x from 3 to 9 and y from 5 to 6, which is 14 pixels. The red line at x = 0 lies
  // outside and must not add to them.
  painter.SetClip({3, 5, 7, 2});
  painter.Draw(white, {0, 0, 1, 1}, Screen::Area(), colors::kGreen.WithAlpha(0.5f));
  painter.Line({0, 0}, {0, 40}, colors::kRed);
  EXPECT_EQ(At(3, 5), 0xFF008000);
  EXPECT_EQ(At(9, 6), 0xFF008000);
  EXPECT_EQ(std::ranges::count(All(), kBlack), kSide * kSide - 14);

  painter.SetClip(Screen::Area());
  painter.Line({0, 0}, {41, 41}, colors::kWhite, 3);
  EXPECT_EQ(At(30, 30), kWhite);
  // This point is 5 / sqrt(2), about 3.5, from the line, whose half width is 1.5.
  EXPECT_EQ(At(30, 25), kBlack);
}

TEST_F(SoftwarePainting, KeepsQuadsOfAnyShapeInsideTheClip) {
  const Texture red = Painted(13, 7, [](int, int) { return kRedTexel; });
  // The fixed seed keeps the quads the same from run to run.
  std::mt19937 random(1);
  const auto any = [&] {
    // The exponent is drawn evenly, so sizes from 1/64 to 4096 pixels all turn up, tiny ones as
    // often as huge ones.
    const float magnitude = std::exp2(std::uniform_real_distribution<float>(-6, 12)(random));
    return random() % 2 ? magnitude : -magnitude;
  };
  painter.SetClip({10, 10, 21, 21});
  for (int i = 0; i < 4000; ++i) {
    // Even rounds give upright quads and odd ones slanted quads. Some regions run past the 13 by 7
    // texture, as 4 + 11 = 15 does.
    const float slant = i % 2;
    const TexelRect region{i % 5, i % 3, 1 + i % 11, 1 + i % 7};
    painter.Draw({{any(), any()}, {any(), any() * slant}, {any() * slant, any()}, i % 9 ? &red : nullptr, region});
  }
  // The exact count proves both halves: nothing was painted outside the clip, and all 441 pixels
  // inside were reached.
  EXPECT_EQ(std::ranges::count(All(), kBlack), kSide * kSide - 21 * 21);
}

TEST_F(SoftwarePainting, ShowsATexturesUpdateAtOnce) {
  Texture texture = Painted(1, 1, [](int, int) { return kRedTexel; });
  painter.Draw(texture, {0, 0, 1, 1}, {0, 0, 9, 9});
  // The texture has been drawn once by now, so a copy kept from that draw would still show red.
  texture.Update({0, 0, 1, 1}, std::span(&kBlueTexel, 1));
  painter.Draw(texture, {0, 0, 1, 1}, {0, 0, 9, 9});
  EXPECT_EQ(At(4, 4), kBlue);
  EXPECT_THROW(texture.Update({1, 0, 1, 1}, std::span(&kBlueTexel, 1)), ArgumentError);
}

TEST_F(SoftwarePainting, DrawsNothingOfAQuadThatMakesNoSense) {
  const Texture red = Painted(4, 4, [](int, int) { return kRedTexel; });
  const Quad quads[] = {
      {{NAN, 0}, {9, 0}, {0, 9}, &red, {0, 0, 4, 4}},   {{0, 0}, {INFINITY, 0}, {0, 9}, &red, {0, 0, 4, 4}},
      {{0, 0}, {9, 9}, {9, 9}, &red, {0, 0, 4, 4}},     {{0, 0}, {9, 0}, {0, 9}, &red, {7, 7, 4, 4}},
      {{0, 0}, {900, 0}, {0, 900}, &red, {7, 7, 4, 4}}, {{0, 0}, {9, 1}, {0, 9}, &red, {-9, 0, 4, 4}}};
  // These have a corner or side that is not finite, sides that are parallel and enclose no area,
  // or a region wholly outside the texture.
  for (const Quad& quad : quads) painter.Draw(quad);
  EXPECT_THAT(All(), testing::Each(kBlack));
}

}  // namespace
}  // namespace pomvel

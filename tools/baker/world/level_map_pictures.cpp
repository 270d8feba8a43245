/*
 * Adds the pictures of the level selection map to the catalogue: a miniature island for each
 * level, the sea behind them, a glowing ring and a piece of railway. The islands are solid models,
 * built when they are added and rendered when their picture is painted. The other three are flat
 * drawings that depend on no level, so they are added once.
 */
#include <fmt/format.h>

#include "tools/baker/frame/random.h"
#include "tools/baker/world/level_art.h"
#include "tools/baker/world/modeller/projection.h"
#include "tools/baker/world/models/paints.h"
#include "tools/baker/world/models/props.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {
namespace {

using namespace paint;

/// The level in miniature: a round cake with a station, a shop and a train that circles them.
Model Island(const LevelArt& level) {
  const Landscape& land = level.landscape;
  // The track keeps well inside the rim: its outer rail runs at 5.4 + .38 = 5.78, against a cake
  // of 6.6.
  constexpr float kRadius = 6.6f, kHeight = 1.9f, kTrackRadius = 5.4f;
  // The 28 drips of icing stand about 1.5 apart on a rim some 41.5 long. Each is moved out to the
  // rim first, because Around turns about the centre.
  const Model cake{Cylinder(kRadius + .5f, .05, kWhite),
                   Cylinder(kRadius, kHeight - .1f, land.sponge),
                   Cylinder(kRadius + .03f, .3, land.filling).Up(.55),
                   Ball(.36, land.icing).Scaled(.5, 1.1, 1.5).At(kRadius, 0, kHeight - .42f).Around(28),
                   Torus(kRadius - .05f, .28, land.icing).Up(kHeight - .2f),
                   Cylinder(kRadius - .2f, kHeight, land.grass)};
  // 52 sleepers on a circle about 33.9 long lie some .65 apart.
  const Model track{Box({1.2, .26, .06}, kGinger).At(kTrackRadius, 0).Around(52),
                    Torus(kTrackRadius - .38f, .07, kSteel).Up(.08), Torus(kTrackRadius + .38f, .07, kSteel).Up(.08)};
  // Everything here is laid out as if the ground were at z = 0. The train stands about 5.3 from
  // the centre, which puts it on the track of radius 5.4.
  const Model top{
      track,
      Stations(level.livery)[level.index + 1].Scaled(.72).At(-1.5, 1.5),
      level.trades[0].producer.Scaled(.6).At(-1.5, -2.5),
      level.trades[0].shop.Scaled(.6).At(2.5, 1.5),
      level.landmarks[0].Scaled(.8).At(1.5, -1.5),
      RoundTree(land.leaves[0]).Scaled(.8).At(3.2, -1.4),
      RoundTree(land.leaves[2]).Scaled(.7).At(1, -3.4),
      RoundTree(land.leaves[1]).At(-4.2, -.9),
      Fir(land.leaves[3]).At(1.1, 4),
      Train(level.index + 2, level.chains[2].freight, true, 45).Scaled(1.25).At(3.75, -3.75, .05),
  };
  // Lifts the whole scene onto the cake in one step, so its parts need not know the cake's height.
  return {cake, top.Up(kHeight)};
}

void PaintSea(Canvas& canvas) {
  const vec2 size = canvas.Size();
  canvas.Fill(Rect({0, 0}, size), Brush::Linear({0, 0}, {0, size.y}, {kSea.Lighter(.3), kSea, kSea.Mix(kBlue, .25)}));
  Random random(2);
  const Path wave = Svg("M0 0 Q6 7 12 0 Q18 7 24 0 Q30 7 36 0");
  for (int row = 0; row < 18; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Measured in columns and rows, with odd rows half a column further right. Braces fix the
      // order of the two random draws; as arguments in parentheses they could be drawn in either
      // order.
      const vec2 cell{column + (row % 2) * .5f + random.Between(-.2f, .2f), row + random.Between(.2f, .8f)};
      // On a canvas of 540 by 960 a cell is 135 wide, so a wave at 3.5 columns starts at x =
      // 472.5.
      canvas.Stroke(wave.Moved(cell * size / vec2(4, 18)), kWhite.Alpha(random.Between(.2f, .45f)), 3);
    }
  }
}

void PaintOutline(Canvas& canvas) {
  const Path ring = Ellipse(canvas.Size() / 2.f, {305, 165});
  // The blurred glow goes first, so that the white line stays crisp on top of it.
  canvas.Blurred(14, [&] { canvas.Stroke(ring, kButter, 34); });
  canvas.Stroke(ring, kWhite, 9);
}

void PaintPath(Canvas& canvas) {
  const auto along = [](float t) {
    // Climbs evenly from the bottom left to the top right while x eases in and out. At t = .25 the
    // eased share is .184, so x is about 78 where a straight line would have 95.
    return vec2(glm::mix(30.f, 290.f, glm::mix(t, glm::smoothstep(0.f, 1.f, t), .7f)), glm::mix(295.f, 25.f, t));
  };
  constexpr int kSleepers = 14;
  std::vector<vec2> left, right;
  // Both ends get a sleeper, which makes 15 for 14 gaps.
  for (int i = 0; i <= kSleepers; ++i) {
    const float t = float(i) / kSleepers;
    // The direction comes from two points close by on either side. At the ends one of them lies
    // just outside 0 to 1, where the curve still moves on, so the difference is never zero.
    const vec2 ahead = glm::normalize(along(t + .01f) - along(t - .01f)), aside(-ahead.y, ahead.x);
    canvas.Stroke(Polyline({along(t) - aside * 20.f, along(t) + aside * 20.f}), kCocoa, 12);
    left.push_back(along(t) - aside * 12.f);
    right.push_back(along(t) + aside * 12.f);
  }
  // Drawn after the loop, so that the rails lie over every sleeper.
  canvas.Stroke(Polyline(left) + Polyline(right), kCream, 6);
}

}  // namespace

void AddLevelMap(Catalogue& catalogue, const std::vector<LevelArt>& levels) {
  for (const LevelArt& level : levels) {
    catalogue.push_back({.name = fmt::format("level_island{}", level.index),
                         .size = {600, 480},
                         .paint = [island = Island(level)](Canvas& canvas) {
                           // The model is captured by value, so painting does not need the list of
                           // levels any more. Without a ground shadow the frame is also tighter,
                           // and the island fills more of its picture.
                           DrawFitted(canvas, island, {.samples = 2, .groundShadow = false});
                         }});
  }
  catalogue.push_back({.name = "level_map", .size = {540, 960}, .pixelsPerUnit = 1, .paint = PaintSea});
  catalogue.push_back({.name = "level_outline", .size = {680, 440}, .paint = PaintOutline});
  catalogue.push_back({.name = "level_path", .size = {320, 320}, .paint = PaintPath});
}

}  // namespace pomvel::baker

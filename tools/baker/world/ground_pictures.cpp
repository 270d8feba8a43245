#include <fmt/format.h>

#include <cmath>

#include "tools/baker/frame/random.h"
#include "tools/baker/world/level_art.h"
#include "tools/baker/world/world_pictures.h"

// A level's ground is cut from one small island of five by five tiles: "ground_<column>_<row>", from the top left. The
// coast runs through the outer tiles. Grass and coast both repeat across the middle three, so a map makes an island of
// any size by repeating those.

namespace pomvel::baker {
namespace {

constexpr int kTiles = 5;
constexpr float kTile = 8;
constexpr float kPeriod = (kTiles - 2) * kTile;
constexpr float kPixelsPerUnit = 48;
/// Tiles overlap by this many texels, so that rounding never opens a gap between them.
constexpr int kApron = 3;
constexpr float kCliffHeight = 1.7f;

float Wave(float along, int repeats, float phase) {
  return std::sin(glm::radians(360.f) * repeats * along / kPeriod + phase);
}

/// The edge of the grass, clockwise: a rounded square, pushed into bays and capes.
std::vector<vec2> Coast() {
  constexpr float kInset = 3.6f, kRadius = 2.2f, kStep = 0.125f;
  constexpr float kHalfSide = kTiles * kTile / 2 - kInset - kRadius;
  const vec2 centre(kTiles * kTile / 2);
  std::vector<vec2> points;
  const auto add = [&](vec2 point) {
    // The south coast lies a little further in, which leaves room for its cliffs.
    const float lift = 0.9f * glm::smoothstep(kTiles * kTile - kTile, kTiles * kTile - kInset, point.y);
    points.push_back(point + vec2(1.15f * Wave(point.y, 2, 1) + .3f * Wave(point.y, 5, 0) + .5f * Wave(point.y, 1, 4),
                                  .7f * Wave(point.x, 2, 2) + .35f * Wave(point.x, 3, 0) - lift));
  };
  for (vec2 out : {vec2(0, -1), vec2(1, 0), vec2(0, 1), vec2(-1, 0)}) {
    const vec2 along(-out.y, out.x);
    for (float s = -kHalfSide; s < kHalfSide; s += kStep) add(centre + out * (kHalfSide + kRadius) + along * s);
    for (int degrees = 0; degrees < 90; degrees += 2) {
      add(centre + (out + along) * kHalfSide +
          (out * std::cos(glm::radians(1.f * degrees)) + along * std::sin(glm::radians(1.f * degrees))) * kRadius);
    }
  }
  return points;
}

/// The coast as it lies at some depth below the grass.
Path Lowered(std::vector<vec2> coast, auto depthAt) {
  for (vec2& point : coast) point.y += depthAt(point);
  return Polygon(coast);
}

void PaintCliffs(Canvas& canvas, const Landscape& land, const std::vector<vec2>& coast) {
  const Path top = Polygon(coast), foot = top.Moved({0, kCliffHeight});
  // The shallows are opaque, or they would show twice where tiles overlap.
  canvas.Stroke(foot, kSea.Lighter(.16), 2.2);
  canvas.Stroke(foot, kSea.Lighter(.36), 1.2);
  canvas.Stroke(foot, kWhite, .4);
  // Thin slices from the bottom up, so that the cliff also fills the gaps beside a cape.
  constexpr int kSlices = 10;
  for (int slice = kSlices; slice > 0; --slice) {
    const Colour layer = slice == 5 || slice == 8 ? land.filling : land.sponge;
    canvas.Fill(top.Moved({0, kCliffHeight * slice / kSlices}), layer.Darker(.018f * slice));
  }
  const auto drip = [](vec2 point) { return .36f + .15f * Wave(point.x, 24, 0) + .09f * Wave(point.x, 9, 1); };
  canvas.Fill(Lowered(coast, [&](vec2 point) { return drip(point) + .07f; }), land.sponge.Darker(.3));
  canvas.Fill(Lowered(coast, drip), land.icing);
  canvas.Stroke(top, land.icing, .34);
}

/// Calls `draw(place, random)` for things strewn over the ground, as far as they reach the tile.
void Strew(vec2 tileCentre, int count, float reach, unsigned seed, auto draw) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    const vec2 place{random.Between(0, kPeriod), random.Between(0, kPeriod)};
    const vec2 nearest = place + kPeriod * glm::round((tileCentre - place) / kPeriod),
               apart = glm::abs(nearest - tileCentre);
    if (std::max(apart.x, apart.y) < kTile / 2 + reach) draw(nearest, Random(seed * 1000 + i));
  }
}

Path Patch(vec2 centre, float radius, Random& random) {
  std::vector<vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::radians(36.f * i);
    points.push_back(centre + vec2(std::cos(angle), std::sin(angle) / 2) * radius * random.Between(.55f, 1));
  }
  return Blob(points);
}

void PaintGrass(Canvas& canvas, const Landscape& land, vec2 centre) {
  canvas.Fill(Rect(centre - kTile, vec2(2 * kTile)), land.grass);
  Strew(centre, 44, 5, 1, [&](vec2 place, Random random) {
    const Colour colour = random.Below(2) ? land.lushGrass : land.paleGrass;
    canvas.Fill(Patch(place, random.Between(1.8f, 4.8f), random), colour.Alpha(.3));
  });
  Strew(centre, 260, 1, 2, [&](vec2 place, Random random) {
    const Colour colour = random.Below(2) ? land.lushGrass : land.paleGrass;
    canvas.Fill(Patch(place, random.Between(.15f, .5f), random), colour.Alpha(.45));
  });
  const Path tuft = Svg("M-.08 0 L-.15 -.14 M0 0 L0 -.2 M.08 0 L.15 -.14");
  Strew(centre, 190, 1, 3,
        [&](vec2 place, Random) { canvas.Stroke(tuft.Moved(place), land.lushGrass.Darker(.06), .05); });
  Strew(centre, 46, 1, 4, [&](vec2 place, Random random) {
    const Colour petals = land.petals[random.Below(land.petals.size())];
    for (int i = 0; i < 4; ++i)
      canvas.Fill(Ellipse(place + vec2{random.Between(-.5f, .5f), random.Between(-.25f, .25f)}, {.07, .055}), petals);
  });
}

void PaintTile(Canvas& canvas, const Landscape& land, ivec2 tile) {
  const vec2 centre = (vec2(tile) + 0.5f) * kTile;
  canvas.Translate(canvas.Size() / 2.f);
  canvas.Scale(vec2(kPixelsPerUnit));
  canvas.Translate(-centre);
  if (std::min(tile.x, tile.y) > 0 && std::max(tile.x, tile.y) < kTiles - 1) return PaintGrass(canvas, land, centre);

  const std::vector<vec2> coast = Coast();
  PaintCliffs(canvas, land, coast);
  canvas.Clipped(Polygon(coast), [&] {
    PaintGrass(canvas, land, centre);
    canvas.Stroke(Polygon(coast), land.paleGrass.Alpha(.6), .7);
  });
  canvas.Stroke(Polygon(coast), land.lushGrass.Darker(.1), .06);
}

}  // namespace

void AddGround(Catalogue& catalogue, const LevelArt& level) {
  for (int row = 0; row < kTiles; ++row) {
    for (int column = 0; column < kTiles; ++column) {
      catalogue.push_back({.name = fmt::format("ground_{}_{}", column, row),
                           .set = level.Set(),
                           .size = ivec2(int(kTile * kPixelsPerUnit) + 2 * kApron),
                           .pixelsPerUnit = kPixelsPerUnit,
                           .paint = [=, land = level.landscape](Canvas& canvas) {
                             PaintTile(canvas, land, {column, row});
                           }});
    }
  }
}

}  // namespace pomvel::baker

#include <fmt/format.h>

#include "tools/baker/frame/random.h"
#include "tools/baker/world/level_art.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {
namespace {

/// The size of the maps' areas. The game stretches the cover to it, so its puffs are baked squeezed.
constexpr vec2 kArea(72, 32);
/// How much of the cover's picture lies over its area. The rest is for the puffs that billow beyond it.
constexpr float kCoveredShare = 0.87f;
constexpr int kCoverTexels = 1400;

constexpr vec2 kBank(22, 38);
constexpr float kBankPixelsPerUnit = 16;

/// A blot of vapour. The harder it is, the later it starts to fade towards its rim.
void Puff(Canvas& canvas, vec2 centre, float radius, Colour colour, size_t hardness) {
  std::vector<Colour> stops(hardness, colour);
  stops.push_back(colour.Alpha(0));
  canvas.Scoped([&] {
    canvas.Translate(centre);
    canvas.Scale(vec2(1, 0.8f) * radius);
    canvas.Fill(Circle({0, 0}, 1), Brush::Radial({0, 0}, 1, stops));
  });
}

/// A heap of puffs, lit from the upper left. All its shade goes down before any of its light, so the puffs merge.
void Billow(Canvas& canvas, vec2 centre, float size, Colour lit, Colour shade, Random& random) {
  // Each is a place and a radius.
  glm::vec3 puffs[] = {{0, -.26, .58}, {-.52, -.04, .46}, {.5, -.06, .44}, {-.9, .2, .3},
                       {.9, .18, .32}, {-.3, .24, .42},   {.32, .24, .4}};
  for (glm::vec3& puff : puffs)
    puff = (puff + glm::vec3{random.Between(-.08f, .08f), random.Between(-.06f, .06f), random.Between(-.03f, .06f)}) *
           size;
  for (glm::vec3 puff : puffs) Puff(canvas, centre + vec2(puff), puff.z, shade, 12);
  for (glm::vec3 puff : puffs)
    Puff(canvas, centre + vec2(puff) - vec2(.07, .17) * puff.z, puff.z * .96f, lit.Alpha(puff.y < 0 ? 1 : .6f), 3);
}

void PaintCover(Canvas& canvas) {
  constexpr Colour kShade = Rgb(0xD3D8F5), kRosyShade = Rgb(0xEED6F0);
  canvas.Translate(canvas.Size() / 2.f);
  canvas.Scale(canvas.Size() * kCoveredShare / kArea);
  const vec2 half = kArea / 2.f;
  for (float x = 2 - half.x; x < half.x; x += 2) Puff(canvas, {x, half.y + .4f}, 2.5, Rgb(0x2B2A55).Alpha(.16), 2);
  canvas.Fill(Rect(-half, kArea), kShade);
  Random random(5);
  constexpr ivec2 kBillows(11, 11);
  for (int row = 0; row < kBillows.y; ++row) {
    const bool edge = row == 0 || row == kBillows.y - 1;
    const int count = kBillows.x + row % 2 + (edge ? 4 : 0);
    for (int column = 0; column < count; ++column) {
      const vec2 share(column / (count - 1.f), row / (kBillows.y - 1.f));
      const vec2 jitter = vec2{random.Between(-1, 1), random.Between(-1, 1)} * (edge ? .4f : 1);
      const vec2 place = glm::mix(vec2(1.4, .8) - half, half - vec2(1.4, .7), share) + jitter;
      const float size = edge ? random.Between(2.8f, 3.4f) : random.Between(3.2f, 4.2f);
      Billow(canvas, place, size, kWhite, kShade.Mix(kRosyShade, random.Between(0, 1)), random);
    }
  }
}

void PaintBank(Canvas& canvas, Colour mist) {
  canvas.Translate(canvas.Size() / 2.f);
  canvas.Scale(vec2(kBankPixelsPerUnit));
  Random random(9);
  for (float y = -15; y <= 15; y += 3) {
    for (float x : {-3.f, 3.f}) {
      const vec2 place{x + random.Between(-1.8f, 1.8f), y + random.Between(-.8f, .8f)};
      Billow(canvas, place, random.Between(2.6f, 3.6f), mist.Lighter(.5), mist.Mix(Rgb(0xB9C4F0), .35), random);
    }
  }
}

}  // namespace

void AddClouds(Catalogue& catalogue, const std::vector<LevelArt>& levels) {
  catalogue.push_back({.name = "clouds",
                       .size = ivec2(kCoverTexels),
                       .pixelsPerUnit = kCoverTexels * kCoveredShare,
                       .paint = PaintCover});
  for (const LevelArt& level : levels) {
    catalogue.push_back({.name = fmt::format("level_mask{}", level.index),
                         .size = kBank * kBankPixelsPerUnit,
                         .pixelsPerUnit = kBankPixelsPerUnit,
                         .trim = true,
                         .paint = [mist = level.landscape.mist](Canvas& canvas) { PaintBank(canvas, mist); }});
  }
}

}  // namespace pomvel::baker

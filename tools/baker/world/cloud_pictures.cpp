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
constexpr int kCoverTexels = 1800;

constexpr vec2 kBank(22, 38);
constexpr float kBankPixelsPerUnit = 16;

/// A ball of vapour, lit from the upper left, that fades out at its rim.
void Puff(Canvas& canvas, vec2 centre, float radius, Colour lit, Colour shade) {
  canvas.Scoped([&] {
    canvas.Translate(centre);
    canvas.Scale(vec2(1, 0.8f) * radius);
    const auto soft = [&](vec2 middle, float size, Colour colour, size_t hardness) {
      std::vector<Colour> stops(hardness, colour);
      stops.push_back(colour.Alpha(0));
      canvas.Fill(Circle(middle, size), Brush::Radial(middle, size, stops));
    };
    soft({0, 0}, 1, shade, 14);
    soft({-.07, -.15}, .9, lit, 4);
  });
}

/// A heap of puffs, from its back to its front.
void Billow(Canvas& canvas, vec2 centre, float size, Colour lit, Colour shade, Random& random) {
  constexpr glm::vec3 kPuffs[] = {{.05, -.3, .72}, {-.62, 0, .52}, {.7, .02, .5}, {-.22, .24, .46}, {.3, .27, .42}};
  for (glm::vec3 puff : kPuffs) Puff(canvas, centre + vec2(puff) * size, puff.z * size * random.Between(.88f, 1.12f), lit, shade);
}

void PaintCover(Canvas& canvas) {
  constexpr Colour kShade = Rgb(0xDCDDF6), kRosyShade = Rgb(0xF3DDF1);
  canvas.Translate(canvas.Size() / 2.f);
  canvas.Scale(canvas.Size() * kCoveredShare / kArea);
  const vec2 half = kArea / 2.f;
  canvas.Fill(Rect(-half, kArea), kShade.Lighter(.35));
  Random random(5);
  constexpr ivec2 kBillows(12, 9);
  for (int row = 0; row < kBillows.y; ++row) {
    const bool edge = row == 0 || row == kBillows.y - 1;
    const int count = kBillows.x + row % 2 + (edge ? 4 : 0);
    for (int column = 0; column < count; ++column) {
      const vec2 share(column / (count - 1.f), row / (kBillows.y - 1.f));
      const vec2 place = glm::mix(vec2(0, 1.3) - half, half - vec2(0, .7), share) + vec2{random.Between(-.8f, .8f), random.Between(-1, 1) * (edge ? .45f : 1)};
      const float size = edge ? random.Between(2.6f, 3.3f) : random.Between(2.8f, 3.8f);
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
  catalogue.push_back({.name = "clouds", .size = ivec2(kCoverTexels), .pixelsPerUnit = kCoverTexels * kCoveredShare, .paint = PaintCover});
  for (const LevelArt& level : levels) {
    catalogue.push_back({.name = fmt::format("level_mask{}", level.index),
                         .size = kBank * kBankPixelsPerUnit,
                         .pixelsPerUnit = kBankPixelsPerUnit,
                         .trim = true,
                         .paint = [mist = level.landscape.mist](Canvas& canvas) { PaintBank(canvas, mist); }});
  }
}

}  // namespace pomvel::baker

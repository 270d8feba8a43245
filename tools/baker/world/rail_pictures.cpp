#include <fmt/format.h>

#include "tools/baker/world/level_art.h"
#include "tools/baker/world/modeller/projection.h"
#include "tools/baker/world/models/paints.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {
namespace {

using namespace paint;

constexpr int kHeadings = 36;
constexpr int kStopHeadings = 8;
/// Pieces are laid 0.6 apart. They are longer than that, so that they still meet on the outside of a curve.
constexpr float kPieceLength = 0.8f;
constexpr float kGauge = 0.76f;
constexpr ivec2 kPieceSize(128, 80);

/// One sleeper's worth of track. The heading is on the ground, in degrees anticlockwise from the screen's right.
void PaintPiece(Canvas& canvas, Colour ballast, float heading) {
  canvas.Translate(canvas.Size() / 2.f);
  canvas.Scale(vec2(kWorldPixelsPerUnit));
  const auto lay = [&](vec2 size, float sideways, float lift, Colour colour) {
    canvas.Fill(Rect(vec2(0, sideways) - size / 2.f, size).Rotated(-heading).Scaled({1, 0.5f}).Moved({0, -lift}),
                colour);
  };
  // Each layer is a little longer than the one below, so that no edge of a lower one shows across a joint.
  lay({kPieceLength - .06f, 1.66}, 0, -.02, ballast.Darker(.14));
  lay({kPieceLength, 1.5}, 0, 0, ballast);
  lay({.26, 1.2}, 0, -.01, kDarkCocoa);
  lay({.26, 1.2}, 0, .03, kGinger);
  for (float side : {-kGauge / 2, kGauge / 2}) {
    lay({kPieceLength + .02f, .17}, side, .02, kIron);
    lay({kPieceLength + .06f, .11}, side, .05, kIron);
    lay({kPieceLength + .14f, .08}, side, .07, kSteel.Lighter(.4));
  }
}

Model BufferStop() {
  return {Taper({.4, .14, .42}, {.12, .14}, kCocoa).Row(2, {0, kGauge, 0}),
          Box({.14, 1.1, .2}, Stripes(kCherry, kIcing, .44)).At(-.1, 0, .26)};
}

}  // namespace

void AddRails(Catalogue& catalogue, const LevelArt& level) {
  for (int i = 0; i < kHeadings; ++i) {
    catalogue.push_back({.name = fmt::format("rail_{}", i),
                         .set = level.Set(),
                         .size = kPieceSize,
                         .pixelsPerUnit = kWorldPixelsPerUnit,
                         .trim = true,
                         .paint = [i, ballast = level.landscape.ballast](Canvas& canvas) {
                           PaintPiece(canvas, ballast, 180.f * i / kHeadings);
                         }});
  }
  for (int i = 0; i < kStopHeadings; ++i) {
    // The screen's right lies 45 degrees round from the models' x.
    catalogue.push_back(
        ModelPicture(fmt::format("rail_stop_{}", i), level.Set(), BufferStop().Turned(45 + 360.f * i / kStopHeadings)));
  }
}

}  // namespace pomvel::baker

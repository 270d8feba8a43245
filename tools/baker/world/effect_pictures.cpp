/*
 * Paints the small effect sprites and adds them to the catalogue. Each painter works in world
 * units round the origin, and the table gives it a name, a canvas size and a resolution.
 * AddEffects() sets up the canvas before it calls the painter, so the painters need not know about
 * pixels.
 */
#include "tools/baker/world/modeller/projection.h"
#include "tools/baker/world/models/paints.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {
namespace {

using namespace paint;

void Coin(Canvas& canvas) {
  // A darker disc, larger and a little lower, shows as the coin's rim, thickest at the bottom.
  canvas.Fill(Circle({0, .03}, .42), kCaramel.Darker(.2));
  canvas.Fill(Circle({0, -.02}, .4), Brush::Linear({-.3, -.3}, {.3, .3}, {kButter.Lighter(.3), kGold}));
  canvas.Stroke(Circle({0, -.02}, .29), kCaramel, .04);
  canvas.Fill(Star({0, -.01}, .2, .09), kCaramel);
}

void Sparkle(Canvas& canvas) {
  canvas.Fill(Circle({0, 0}, .4), Brush::Radial({0, 0}, .4, {kButter.Alpha(.8), kButter.Alpha(0)}));
  canvas.Fill(Svg("M0 -.48 Q.05 -.05 .48 0 Q.05 .05 0 .48 Q-.05 .05 -.48 0 Q-.05 -.05 0 -.48 Z"), kWhite);
}

void GoldStar(Canvas& canvas) {
  const Path star = Star({0, .03}, .4, .2);
  // A stroke straddles the outline, so the widths .13 and .06 reach .065 and .03 outwards. The
  // fill comes last and covers the inner halves.
  canvas.Stroke(star, kCaramel, .13);
  canvas.Stroke(star, kButter, .06);
  canvas.Fill(star, Brush::Linear({0, -.4}, {0, .4}, {kButter.Lighter(.5), kGold}));
}

void Puff(Canvas& canvas) {
  const Path puff = Circle({0, -.1}, .28) + Circle({-.23, .08}, .2) + Circle({.23, .08}, .21) + Circle({0, .15}, .2);
  canvas.Blurred(.03, [&] { canvas.Fill(puff, Brush::Linear({0, -.2}, {0, .4}, {kWhite, Rgb(0xE4E4F7)})); });
}

void Confetti(Canvas& canvas) { canvas.Fill(Rect({-.3, -.16}, {.6, .32}, .08), kWhite); }

void Ring(Canvas& canvas) { canvas.Stroke(Circle({0, 0}, .45), kWhite, .05); }

void Rays(Canvas& canvas) {
  // Twelve wedges, 30 degrees apart, make the full turn. They reach out to .5, the edge of the
  // unit canvas, where their colour has faded to nothing.
  for (int i = 0; i < 12; ++i) {
    canvas.Fill(Polygon({{0, 0}, {.5, -.07}, {.5, .07}}).Rotated(30.f * i),
                Brush::Radial({0, 0}, .5, {kWhite, kWhite.Alpha(0)}));
  }
}

void TrainShadow(Canvas& canvas) {
  canvas.Blurred(.14, [&] { canvas.Fill(Rect({-1.05, -.36}, {2.1, .72}, .3), Rgb(0x2B2A55).Alpha(.32)); });
}

/// A building's marker is the middle of its picture, which lies above the middle of its plot.
void Selection(Canvas& canvas) {
  // Centred .8 below the origin to lie round the plot. It reaches down to .8 + 2.08 = 2.88, plus
  // half a stroke and the blur, within the 3.5 that a canvas 7 high allows.
  const Path ring = Ellipse({0, .8}, {4.15, 2.08});
  canvas.Fill(ring, kWhite.Alpha(.25));
  canvas.Blurred(.14, [&] { canvas.Stroke(ring, kButter, .34); });
  canvas.Stroke(ring, kWhite, .13);
}

/// Drawn in world units, round the origin.
struct Effect {
  const char* name;
  void (*paint)(Canvas&);
  // Width and height of the canvas. Multiplied by the resolution they give its pixels: 2.75 by
  // 1.25 at 32 makes 88 by 40. Whatever is painted beyond them is lost.
  vec2 units{1};
  float pixelsPerUnit = 64;
};

constexpr Effect kEffects[] = {
    {"fx_coin", Coin},
    {"fx_sparkle", Sparkle},
    {"fx_star", GoldStar},
    {"fx_puff", Puff},
    {"fx_confetti", Confetti},
    {"fx_ring", Ring, {1, 1}, 192},
    {"fx_rays", Rays, {1, 1}, 192},
    {"train_shadow", TrainShadow, {2.75, 1.25}, 32},
    {"selection", Selection, {9.5, 7}, kWorldPixelsPerUnit},
};

}  // namespace

void AddEffects(Catalogue& catalogue) {
  for (const Effect& effect : kEffects) {
    catalogue.push_back({.name = effect.name,
                         .size = effect.units * effect.pixelsPerUnit,
                         .pixelsPerUnit = effect.pixelsPerUnit,
                         .trim = true,
                         .paint = [effect](Canvas& canvas) {
                           // The move to the middle is in pixels, so it has to come before the
                           // scale to world units.
                           canvas.Translate(canvas.Size() / 2.f);
                           canvas.Scale(vec2(effect.pixelsPerUnit));
                           effect.paint(canvas);
                         }});
  }
}

}  // namespace pomvel::baker

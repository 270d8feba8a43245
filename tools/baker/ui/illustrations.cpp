/*
 * Composes the larger pictures: logo, slides, backdrop, decorative strips and a window icon.
 * Unlike the square icons, each panel has its own size in units, and its art is placed directly in
 * those coordinates. Scenes are stacked from back to front out of local helpers, shared motifs and
 * goods fetched by name, with At giving centre, size and angle. Trains and tracks are placed
 * separately, so their heights have to be kept in step by hand.
 */
#include "tools/baker/frame/random.h"
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

constexpr Colour kGrass = Rgb(0x9ADB6E);
constexpr Colour kBunting[] = {kRaspberry, kGold, kMint, kBlue, kPink, kViolet};

Art SweetWagon(Colour body, std::string_view good) {
  // The goods reach down to about y 58, below the wagon's rim at 48, so they look loaded only
  // because Wagon draws its load before its body.
  return Wagon(body, {Good(good).At({32, 35}, 46, -8), Good(good).At({68, 34}, 48, 8)});
}

Art Track(float left, float right, float top) {
  constexpr float kPitch = 14;
  // Each sleeper is 8 wide with 3 free on either side, which makes up the pitch of 14. The count
  // is rounded down: from 104 to 356 there are 18, the last ending at 353.
  return {Flat(Row(Rect({left + 3, top + 2}, {8, 5}, 1.5f), int((right - left) / kPitch), {kPitch, 0}), kCocoa),
          Line(Polyline({{left, top + 1}, {right, top + 1}}), kSlate, 3)};
}

/// The title is piped in icing, so it needs no font.
Art Logo() {
  const Path pomvel = Svg("M48 152 V76 H66 C100 76 100 122 66 122 H50 "
                          "M180 152 V106 M180 122 C184 98 209 100 209 120 V152 M209 122 C213 98 238 100 238 120 V152 "
                          "M266 106 L286 152 L306 106 M331 129 H369 C370 96 326 96 327 129 C328 154 354 158 367 147 "
                          "M397 76 V140 Q397 152 405 152") +
                      Ellipse({129, 129}, {22, 24});
  // The stroke from y 174 to 174.1 is the dot of a letter: it is almost without length, so its
  // size comes from the line width and round ends.
  const Path rails =
      Svg("M135 213 V175 H146 C162 175 162 196 146 196 H136 M147 197 L159 213 M202 188 V213 M221 189 V213 "
          "M221 174 V174.1 M240 173 V213 M277 191 C262 182 250 196 267 200 C286 204 274 220 258 211") +
      Ellipse({189, 200.5f}, {12, 12.5f});
  const Path title = pomvel.Moved({-14, -4});
  // The title is stroked 34 wide in icing and then 20 wide in pink, which leaves a rim of 7 on
  // each side. Wheels end at y 90 in their own squares, so a wagon at y 49 and size 62 touches
  // down at 49 + 40 * 0.62 = 73.8, on the rail of a track whose top is 74. Moving or resizing a
  // vehicle means working this out again.
  return {Puff().At({327, 10}, 18),
          Puff().At({303, 10}, 24),
          Tube(title, kIcing, 34),
          Line(title, kIcing, 34),
          Tube(title, Rgb(0xF2508A), 20),
          Solid("M70 174 H350 L338 196 L350 218 H70 L82 196 Z", kTeal.Darker(0.2f)),
          Solid(Rect({104, 163}, {212, 62}, 16), kTeal),
          Line(rails.Moved({4, 3}), kTeal.Darker(0.5f), 9.5f),
          Line(rails.Moved({4, 0.5f}), kIcing, 9.5f),
          Track(104, 356, 74),
          SweetWagon(kViolet, "chocolate").At({140, 49}, 62),
          SweetWagon(kOrange, "strawberry").At({200, 49}, 62),
          SweetWagon(kMint, "cupcake").At({260, 49}, 62),
          Locomotive().At({322, 45}, 72)};
}

Art Tree(Colour crown) {
  // The lighter circle is shifted up and left inside the darker one, so a shaded crescent is left
  // at the lower right.
  return {Line("M50 60 V98", kCocoa, 8),
          Flat(Circle({50, 38}, 32), crown.Darker(0.1f), Flat(Circle({45, 32}, 31), crown)),
          Line("M50 38 C58 30 44 22 38 34 C32 52 60 58 66 40 C70 26 60 16 50 15", kWhite.Alpha(0.55f), 4)};
}

/// A slide's picture: the subject in a meadow, whose ground is at y = 150.
Art Slide(const Art& subject) {
  return Gradient(
      Rect({0, 0}, {320, 180}, 18), kSky, kCream,
      {Puff().At({52, 34}, 64), Puff().At({268, 28}, 52),
       Flat("M0 118 Q60 78 140 116 Q230 70 320 112 V180 H0 Z", kGrass.Lighter(0.45f)), Tree(kPink).At({298, 112}, 52),
       Tree(kLemon).At({18, 116}, 42), Gradient("M0 140 Q160 120 320 140 V180 H0 Z", kGrass, kLeaf), subject});
}

Art Daisy() { return {Flat(FlowerShape(), kCream), Flat(Circle({50, 50}, 16), kGold)}; }

Art Onward(vec2 centre) { return Arrow(kLemon).At(centre, 34, 90); }

/// Its left and right edges match, so that a wide window can show several side by side.
Art Backdrop() {
  // Each hill begins and ends at the same height, 660, 745 or 860, and is level there, so
  // neighbouring copies join without a step or a kink. Clouds, trees and daisies stay clear of x 0
  // and 540, where they would be cut.
  return Gradient(
      Rect({0, 0}, {540, 960}), Rgb(0x7CCBFA), Rgb(0xFFF6EC),
      {Puff().At({105, 120}, 170), Puff().At({455, 200}, 140), Puff().At({320, 55}, 80), Puff().At({80, 520}, 110),
       Puff().At({445, 550}, 140),
       Gradient("M0 660 C70 660 90 620 150 620 C230 620 250 690 320 690 C370 690 390 645 440 645 C480 645 500 660 540 "
                "660 V960 H0 Z",
                kBlush, kCream),
       Gradient("M0 745 C60 745 80 722 150 722 C240 722 270 775 350 775 C430 775 460 745 540 745 V960 H0 Z",
                kGrass.Lighter(0.45f), kGrass),
       Tree(kPink).At({70, 712}, 84), Tree(kLemon).At({140, 712}, 58), Tree(kViolet.Lighter(0.3f)).At({470, 730}, 76),
       Gradient("M0 860 C120 860 200 815 330 815 C430 815 460 860 540 860 V960 H0 Z", kGrass, kLeaf),
       Daisy().At({50, 905}, 22), Daisy().At({150, 880}, 16), Daisy().At({230, 925}, 24), Daisy().At({340, 870}, 17),
       Daisy().At({430, 930}, 22), Daisy().At({495, 895}, 16)});
}

Art Awning() {
  const Path flap = Svg("M0 0 H45 V28 C45 56 0 56 0 28 Z");
  // Twelve flaps of 45 fill the width of 540. The coloured row has double the pitch and so covers
  // every other one.
  const Path all = Row(flap, 12, {45, 0});
  return {Soft(all.Moved({0, 3}), kChocolate.Alpha(0.3f), 1.5f), Gradient(all, kEggshell, kWhite),
          Gradient(Row(flap, 6, {90, 0}), kRaspberry.Darker(0.15f), kRaspberry.Lighter(0.12f))};
}

Art Bunting() {
  constexpr int kFlags = 7;
  Art swag = Line("M0 3 Q135 43 270 3", kCocoa, 2);
  for (int i = 0; i < kFlags; ++i) {
    // The flags follow the string's own curve: with ends at y 3 and control point at 43, its
    // height is 3 + 80t(1 - t). The middle flag has t = 0.5 and hangs at {135, 23} without tilt;
    // the first is turned about 15 degrees to match the slope. Changing the string means changing
    // this formula.
    const float t = (i + 0.5f) / kFlags;
    swag += Flat("M36 50 H64 L50 80 Z", kBunting[i % std::size(kBunting)])
                .At({270 * t, 3 + 80 * t * (1 - t)}, 100, 17 - 34 * t);
  }
  return {swag, swag.Moved({270, 0})};
}

Art Confetti() {
  constexpr int kColumns = 8, kRows = 5;
  const Path scraps[] = {Rect({20, 36}, {60, 28}, 10), Circle({50, 50}, 22), StarShape()};
  Random random(7);
  Art confetti;
  for (int i = 0; i < kColumns * kRows; ++i) {
    // One scrap per cell of 32 units, in a grid that fills 256 by 160: scrap 13 goes to column 5,
    // row 1. Keeping to the middle half of the cell leaves 8 units to each side, half the scrap's
    // size, so scraps spread evenly without clumping. The generator is drawn on for x, y, colour
    // and angle in turn, so an extra draw changes the scraps that follow.
    const vec2 cell{i % kColumns + random.Between(0.25f, 0.75f), i / kColumns + random.Between(0.25f, 0.75f)};
    const Colour colour = kBunting[random.Below(std::size(kBunting))];
    confetti += Flat(scraps[i % std::size(scraps)], colour).At(32.f * cell, 16, random.Between(0, 360));
  }
  return confetti;
}

}  // namespace

Panels Illustrations() {
  return {
      {"logo", {420, 230}, Logo()},
      {"slide_1",
       {320, 180},
       Slide({Barn().At({104, 100}, 124), Good("milk").At({244, 126}, 66), Good("egg").At({188, 136}, 46, -10),
              Good("egg").At({213, 146}, 40, 12)})},
      {"slide_2",
       {320, 180},
       Slide({Track(-4, 336, 152), SweetWagon(kViolet, "milk").At({62, 119}, 82),
              SweetWagon(kOrange, "egg").At({142, 119}, 82), Locomotive().At({228, 112}, 100), Puff().At({238, 58}, 36),
              Coin().At({150, 56}, 32), Coin().At({116, 42}, 24)})},
      {"slide_3",
       {320, 180},
       Slide({Good("egg").At({42, 128}, 50), Onward({84, 128}), Good("pancakes").At({134, 124}, 64), Onward({186, 128}),
              Shopfront().At({254, 114}, 100), Good("cupcake").At({254, 46}, 56), Sparkle({214, 40}, 9, kGold),
              Sparkle({292, 56}, 7, kGold)})},
      {"loading_train", {160, 80}, {SweetWagon(kMint, "cupcake").At({42, 46}, 76), Locomotive().At({117, 43}, 84)}},
      {.name = "backdrop", .size = {540, 960}, .art = Backdrop(), .texelsPerUnit = 1},
      {"awning", {540, 56}, Awning()},
      {"bunting", {540, 56}, Bunting()},
      {"confetti", {256, 160}, Confetti()},
  };
}

Art WindowIcon() {
  // The locomotive is not among the square's details, so the rounded square does not trim it. Its
  // wheels end at 52 + 40 * 0.74 = 81.6, on the rail at 81.
  return {Solid(Rect({4, 4}, {92, 92}, 22), kSky,
                {Flat("M0 72 Q50 60 100 72 V100 H0 Z", kGrass), Puff().At({52, 17}, 26), Track(0, 112, 81)}),
          Locomotive().At({50, 52}, 74)};
}

}  // namespace pomvel::baker::ui

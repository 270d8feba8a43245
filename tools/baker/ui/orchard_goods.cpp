/*
 * Draws the goods of one level and returns them under their ids. Most drawings build one piece,
 * such as a cube, berry or bean, and then place copies of it or mirror it, so a change to the
 * piece shows in every copy. Layers go from back to front, and a tilt is applied last, to the
 * assembled drawing, so that its highlights and stripes turn with it.
 */
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

Art Sugar() {
  // The three faces meet at (50, 47). Only the top and right ones are painted over the hexagon;
  // the left one is the base colour showing through.
  const Art cube =
      Solid("M50 6 L90 26 V72 L50 94 L10 72 V26 Z", kIce,
            {Flat("M50 6 L90 26 L50 47 L10 26 Z", kWhite), Flat("M50 47 L90 26 V72 L50 94 Z", Rgb(0xBBDBF4)),
             Flat(Dots({{22, 50}, {36, 60}, {26, 70}, {44, 24}, {60, 29}}, 2.8f), kSky)});
  // The upper cube comes last, so it stands in front of the two it rests on.
  return {cube.At({29, 67}, 56), cube.At({71, 67}, 56), cube.At({50, 32}, 56)};
}

Art Jelly() {
  // The ribs and the top are derived from this colour, so changing it recolours the whole jelly.
  const Colour jelly = Rgb(0x5FD24A);
  return {Solid(Ellipse({50, 79}, {45, 12}), kIcing),
          Solid("M26 28 C26 16 40 15 42 19 Q50 12 58 19 C60 15 74 16 74 28 L85 72 C86 84 68 84 64 80 Q50 90 36 80 "
                "C32 84 14 84 15 72 Z",
                jelly,
                {Line("M41 32 L36 80 M59 32 L64 80", jelly.Darker(0.25f), 3),
                 Flat(Ellipse({50, 22}, {26, 10}), jelly.Lighter(0.45f))}),
          Shine("M31 39 L26 64"), Shine("M48 42 V52", 4)};
}

Art Bonbon() {
  // Only the left twist is drawn; Paired adds the right one. It reaches in to x = 32, while the
  // sweet's edge is at 50 - 28 = 22, so the sweet has to be painted later to hide the join.
  const Art twist =
      Solid("M32 50 L8 29 Q1 36 6 43 Q0 50 6 57 Q1 64 8 71 Z", kSky, Line("M28 50 L9 44 M28 50 L9 56", kBlue, 2));
  return Art{twist.Paired(), Solid(Ellipse({50, 50}, {28, 24}), kBlue, Stripes(kIcing, 7, 17, 25)),
             Shine("M33 43 Q37 35 45 33", 4)}
      .At({50, 50}, 94, -42);
}

Art Strawberry() {
  // The rows of seeds start at x = 29, 36 and 44, which centres four, three and two seeds on x =
  // 50. The leaves come last and cover the foot of the stalk.
  return {
      Solid("M50 24 C70 14 90 26 86 48 C82 70 62 93 50 93 C38 93 18 70 14 48 C10 26 30 14 50 24 Z", kCherry),
      Line(Row("M29 49 V52", 4, {14, 0}) + Row("M36 63 V66", 3, {14, 0}) + Row("M44 77 V80", 2, {12, 0}), kLemon, 3.6f),
      Tube("M50 22 Q50 13 55 9", kLeaf, 6),
      Solid("M50 19 Q34 10 22 20 L32 25 L26 36 L42 32 L50 42 L58 32 L74 36 L68 25 L78 20 Q66 10 50 19 Z", kLeaf)};
}

Art Jam() {
  // The cloth's checks are two sets of half-clear stripes at right angles, which look denser where
  // they cross.
  return {Solid(Rect({18, 30}, {64, 63}, 15), Rgb(0xA82A6E)),
          Solid(Rect({31, 54}, {38, 27}, 7), kCream),
          Flat(HeartShape(), kCherry).At({50, 68}, 23),
          Solid("M28 9 H72 Q78 9 78 16 V23 L89 40 Q76 46 68 39 Q50 49 32 39 Q24 46 11 40 L22 23 V16 Q22 9 28 9 Z",
                kIcing, {Stripes(kCherry.Alpha(0.55f), 9, 18), Stripes(kCherry.Alpha(0.55f), 9, 18, 90)}),
          Tube("M22 24 H78", kGold, 4),
          Shine("M25 54 V76", 4)};
}

Art Lollipop() {
  const Path arm = Svg("M50 37 C62 40 68 26 58 15 C52 8 40 4 28 8 L50 -6 C80 4 82 50 50 37 Z");
  // Two copies half a turn apart, so the calls with 0, 60 and 120 degrees give six arms evenly
  // spaced by 60. The turn is about (50, 37), the centre of the disc; a different pivot would pull
  // the swirl off it.
  const auto swirl = [&](Colour colour, float degrees) {
    return Flat(Around(arm.Rotated(degrees, {50, 37}), 2, {50, 37}), colour);
  };
  return Art{Tube("M50 66 V97", kIcing, 8),
             Solid(Circle({50, 37}, 33), kIcing, {swirl(kRaspberry, 0), swirl(kGold, 60), swirl(kTeal, 120)}),
             Shine(Arc({50, 37}, 26, 180, 220), 4)}
      .At({50, 50}, 100, 32);
}

Art Blueberries() {
  // Drawn at nearly full size and shrunk to about half when placed, so the shine's width of 8 ends
  // up near 4.
  const Art berry = {Solid(Circle({50, 50}, 44), kIndigo), Flat(Star({56, 42}, 18, 10), Rgb(0x2C3080)),
                     Shine(Arc({50, 50}, 31, 165, 215), 8)};
  return {Leaf().At({73, 25}, 44), berry.At({42, 35}, 54), berry.At({72, 66}, 52), berry.At({30, 70}, 54)};
}

Art GummyBear() {
  const Colour gum = Rgb(0xFF9420);
  // The left arm and leg only. They are mirrored after the body is painted, so they lie on top of
  // it, and the head then covers the top of the body.
  const Art limbs = {Solid(Circle({26, 56}, 9), gum), Solid(Circle({32, 82}, 11), gum)};
  return {Solid(Circle({30, 16}, 10), gum).Paired(),
          Solid(Rect({27, 42}, {46, 47}, 18), gum, Flat(Ellipse({50, 68}, {12, 13}), gum.Lighter(0.45f))),
          limbs.Paired(),
          Solid(Ellipse({50, 31}, {25, 20}), gum, Flat(Ellipse({50, 39}, {10, 7}), gum.Lighter(0.55f))),
          Flat(Dots({{39, 29}, {61, 29}, {50, 36}}, 3), kDarkCocoa),
          Shine("M35 21 Q39 17 45 16", 3.5f)};
}

Art CandyCane() {
  // The control points at y = -4 lie outside the box, but the bend itself peaks at (34 - 12 - 12 +
  // 34) / 8 = 5.5.
  return Art{Solid("M20 34 C20 -4 80 -4 80 34 V88 C80 101 60 101 60 88 V34 C60 21 40 21 40 34 V39 C40 52 20 52 20 39 Z",
                   kIcing, Stripes(kCherry, 10, 20, 58)),
             Shine("M28 27 Q33 15 45 13", 3)}
      .At({48, 47}, 89, 22);
}

Art Cherries() {
  // The notch at y = 16 lands at 68 - 34 * 0.48 = 51.7 on the left cherry, just above the end of
  // its stalk at 54. Moving or shrinking a cherry can uncover that end.
  const Art cherry = {Solid("M50 16 C80 0 98 30 93 56 C86 102 14 102 7 56 C2 30 20 0 50 16 Z", Rgb(0xC9163C)),
                      Shine("M22 48 Q22 34 32 29", 10)};
  return {Tube("M28 54 Q34 24 56 11 Q72 32 72 60", kLeaf, 4.5f), Leaf().At({73, 17}, 30, 45), cherry.At({28, 68}, 48),
          cherry.At({71, 73}, 48)};
}

Art JellyBeans() {
  const auto bean = [](Colour colour) {
    return Art{Solid("M26 24 C40 24 42 31 50 31 C58 31 60 24 74 24 C102 24 102 76 50 76 C-2 76 -2 24 26 24 Z", colour),
               Shine("M20 44 Q22 36 31 37", 8)};
  };
  return {bean(kViolet).At({33, 30}, 58, -35), bean(kLemon).At({73, 42}, 56, 65), bean(kMint).At({27, 67}, 50, 50),
          bean(kPink).At({63, 76}, 56, -15)};
}

Art CandyFloss() {
  // The circles are added into one path, so the fill and the inner lines treat the floss as a
  // single shape. It is painted after the cone, whose top edge at y = 60 it hides.
  const Path floss =
      Dots({{29, 44}, {71, 44}, {35, 25}, {65, 25}, {50, 18}, {41, 52}, {59, 52}}, 16) + Circle({50, 38}, 20);
  return Art{Solid("M38 60 H62 L53 97 H47 Z", kIcing, Stripes(kBlue, 5, 11, 60)),
             Solid(floss, Rgb(0xFFA9D2),
                   {Line("M24 42 Q44 52 66 36 M40 58 Q60 60 74 47", kPink.Darker(0.08f), 3.5f),
                    Shine("M32 27 Q42 30 56 19", 4)})}
      .At({49, 51}, 96, -18);
}

}  // namespace

// Good() looks drawings up by these ids across all the levels, and a later level replaces an equal
// id, so they must be unique there too. They also begin the names of the baked pictures.
Icons OrchardGoods() {
  return {{"sugar", Sugar()},
          {"jelly", Jelly()},
          {"bonbon", Bonbon()},
          {"strawberry", Strawberry()},
          {"jam", Jam()},
          {"lollipop", Lollipop()},
          {"blueberry", Blueberries()},
          {"gummy_bear", GummyBear()},
          {"candy_cane", CandyCane()},
          {"cherry", Cherries()},
          {"jelly_beans", JellyBeans()},
          {"candy_floss", CandyFloss()}};
}

}  // namespace pomvel::baker::ui

/*
 * Draws twelve foods as square icons of about 100 units and returns them under their names. Each
 * helper stacks its shapes from back to front, usually a large outlined body first, then parts
 * that cover its joints, then highlights. Bands and stripes given as details of a body often run
 * past its edge and rely on being trimmed to it. The helpers are independent of each other and
 * keep no state.
 */
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

Art Egg() {
  return {Solid("M50 7 C70 7 85 40 85 59 C85 80 69 93 50 93 C31 93 15 80 15 59 C15 40 30 7 50 7 Z", kEggshell,
                Flat(Dots({{62, 42}, {70, 58}, {56, 66}, {44, 78}, {63, 76}}, 2.4f), kPastry.Alpha(0.6f))),
          Line("M28 48 Q31 30 42 21", kWhite, 7)};
}

Art Pancakes() {
  // Drawn once at the top of the square and moved down for each layer. Layers are 19 high but only
  // 12 or 13 apart, and are added from the bottom up, so each hides the upper edge of the one
  // below.
  const Art pancake = Solid(Rect({13, 0}, {74, 19}, 9.5f), kSponge, Flat(Rect({0, 0}, {100, 8}), kPastry));
  return {Solid(Ellipse({50, 77}, {45, 14}), kSky),
          pancake.Moved({0, 61}),
          pancake.Moved({2, 48}),
          pancake.Moved({-1, 36}),
          Solid(Ellipse({50, 35}, {37, 14}), kPastry),
          Solid("M24 34 C24 20 76 20 76 34 Q76 41 70 43 V54 Q65 61 60 54 V47 Q53 45 47 48 V65 Q41 73 35 65 V45 Q24 42 "
                "24 34 Z",
                Rgb(0xB85A1C)),
          Solid(Rect({39, 16}, {22, 17}, 4).Rotated(-8, {50, 25}), kLemon),
          Shine("M40 50 V61", 3)};
}

Art Cupcake() {
  return {Solid("M20 56 H80 L72 89 Q71 93 66 93 H34 Q29 93 28 89 Z", kTeal, Stripes(kWhite.Alpha(0.4f), 5, 12)),
          Solid("M22 41 H78 C92 44 91 62 78 62 Q50 68 22 62 C9 62 8 44 22 41 Z", kPink),
          Solid("M32 27 Q50 18 68 27 C81 30 80 45 68 46 Q50 51 32 46 C20 45 19 30 32 27 Z", kBlush),
          Solid(Circle({50, 18}, 11), kCherry),
          Line("M24 54 L28 56 M46 57 L51 58 M70 55 L74 52 M36 37 L40 39 M59 40 L63 37", kWhite, 3),
          Shine("M45 16 L47 13", 3.5f)};
}

Art Milk() {
  return {Solid("M37 16 H63 V26 C63 36 76 40 76 52 V84 Q76 93 67 93 H33 Q24 93 24 84 V52 C24 40 37 36 37 26 Z", kIcing,
                {Flat(Rect({0, 54}, {100, 27}), kBlue),
                 Flat("M50 57 C54 63 58 66 58 71 C58 80 42 80 42 71 C42 66 46 63 50 57 Z", kWhite)}),
          Solid(Rect({33, 7}, {34, 13}, 5), kBlue), Shine("M31 59 V76", 4)};
}

Art Croissant() {
  // Only the left horn is drawn. It is mirrored while the croissant is still upright, since Paired
  // works about a vertical line, and the tilt comes after that for all the parts together.
  const Art horn = {Solid("M22 52 C6 58 4 76 13 83 C22 86 26 74 34 68 Z", Rgb(0xDE9138)),
                    Solid("M40 28 C24 28 10 42 13 56 C18 66 30 72 40 68 Z", Rgb(0xE9A042))};
  return Art{horn.Paired(),
             Solid("M31 29 C38 16 62 16 69 29 C69 44 64 58 59 68 Q50 72 41 68 C36 58 31 44 31 29 Z", kPastry),
             Shine("M40 31 Q46 26 54 27", 4), Shine("M21 47 Q23 41 27 39", 3)}
      .At({47, 49}, 96, -16);
}

Art Donut() {
  // Mirrored about its own centre line, the circle stays in place but runs the other way, and so
  // cuts a hole. Dough and glaze both add this same path, which keeps their openings aligned.
  const Path hole = Circle({50, 48}, 12).Scaled({-1, 1}, {50, 0});
  // The points run clockwise. Listed the other way round, the glaze would have the same direction
  // as the hole and fill it in.
  const Path glaze = Blob({{50, 6},
                           {80, 14},
                           {94, 42},
                           {84, 56},
                           {86, 72},
                           {68, 72},
                           {58, 86},
                           {44, 74},
                           {26, 82},
                           {22, 64},
                           {7, 56},
                           {14, 20}});
  return {Solid(Circle({50, 51}, 43) + hole, kPastry),
          Solid(glaze + hole, Rgb(0xFF6FA8)),
          Line("M30 62 L35 66 M64 24 L70 27", kLemon, 4),
          Line("M73 45 L77 40 M47 20 L52 23", kSky, 4),
          Line("M56 69 L61 66 M22 48 L27 50 M71 60 L74 62", kWhite, 4),
          Shine(Arc({50, 48}, 28, 205, 238))};
}

Art Butter() {
  // The block's front, top and end faces meet at {70, 41}. The front is simply the body colour
  // left showing, so moving that corner means editing both of the other faces.
  return {Solid("M6 66 H94 Q90 84 74 84 H26 Q10 84 6 66 Z", kBlue), Solid(Ellipse({50, 66}, {44, 10}), kSky),
          Solid("M15 41 L32 23 H86 V52 L70 70 H15 Z", kLemon,
                {Flat("M15 41 L32 23 H86 L70 41 Z", kLemon.Lighter(0.55f)), Flat("M70 41 L86 23 V52 L70 70 Z", kGold),
                 Line("M31 70 V41 L47 23", kGold, 2.5f)}),
          Shine("M40 48 H58", 4)};
}

Art Waffle() {
  // The inner Row makes three pockets 21 apart and the outer one repeats them downwards, nine in
  // all. They span 22 to 78, which leaves an even border of 9 inside the waffle's 13 to 87.
  const Path pockets = Row(Row(Rect({22, 22}, {14, 14}, 3), 3, {21, 0}), 3, {0, 21});
  // The lighter copy is shifted down and right within the pockets, so a dark edge remains at their
  // top and left and makes them look sunken.
  return Solid(Rect({13, 13}, {74, 74}, 12), Rgb(0xF7C262),
               Flat(pockets, Rgb(0xA85A1E), Flat(pockets.Moved({3, 3.5f}), kCaramel)))
      .Turned(14);
}

Art Cake() {
  return {
      Solid("M9 52 L91 42 V78 L9 90 Z", kSponge, {Line("M0 66 L100 53", kCherry, 7), Line("M0 79 L100 66", kIcing, 6)}),
      Solid("M8 50 L62 20 Q84 24 92 40 V48 Q85 54 80 49 Q72 58 64 51 Q55 60 46 54 Q37 62 28 56 Q16 62 8 57 Z", kIcing),
      Solid("M52 22 C52 8 76 8 76 22 Q74 36 64 38 Q54 36 52 22 Z", kCherry), Shine("M58 21 L61 17", 3.5f)};
}

Art Honey() {
  // A three-pointed Star with equal inner and outer radii has six corners at the same distance,
  // which makes the label a hexagon.
  return {Tube("M58 32 L80 10", kCaramel, 7),
          Solid("M28 34 H72 C94 48 92 92 66 92 H34 C8 92 6 48 28 34 Z", Rgb(0xFFA519)),
          Solid(Star({50, 69}, 15, 15, 3), kCream, Flat(Star({50, 69}, 8, 8, 3), kGold)),
          Solid("M26 24 H74 C84 24 84 38 74 39 V46 Q69 53 64 46 Q60 39 50 41 Q42 40 40 44 V50 Q34 58 29 50 V39 C16 38 "
                "16 24 26 24 Z",
                kLemon),
          Shine("M22 60 Q21 70 26 78")};
}

Art Pie() {
  // Two sets of stripes at 50 and -50 degrees cross to form the lattice. The seven crust beads are
  // 12 apart with a radius of 8.5, so they merge into one band, which covers the joint between lid
  // and dish.
  return {Line("M34 23 C28 17 39 14 34 7 M51 20 C45 15 56 12 51 6 M68 23 C62 17 73 14 68 7", kStone, 4),
          Solid("M11 62 H89 L81 84 Q79 88 74 88 H26 Q21 88 19 84 Z", kCherry, Stripes(kWhite.Alpha(0.25f), 4, 12)),
          Solid("M11 60 C14 20 86 20 89 60 Z", Rgb(0xC4621B),
                {Stripes(kSponge, 7, 19, 50), Stripes(Rgb(0xF7C262), 7, 19, -50)}),
          Solid(Row(Circle({14, 62}, 8.5f), 7, {12, 0}), kPastry)};
}

Art WeddingCake() {
  const auto tier = [](int swags, float top) {
    // Each swag is 16 wide, so going back 8 per swag centres the tier on x 50: five swags run from
    // 10 to 90, two from 34 to 66.
    const float left = 50 - 8.f * swags;
    return Solid(Rect({left, top}, {16 * swags, 21}, 5), kIcing,
                 Flat(Row(Circle({left + 8, top + 2}, 8.5f), swags, {16, 0}), Rgb(0xB98AF0)));
  };
  // The scaled tiers still have to meet. The lowest ends at 52 + 36 * 0.94, about 86, on the
  // plate, and begins at about 66, where the middle one ends. Going from the bottom up lets each
  // tier stand in front of the one below.
  return {Solid(Rect({7, 86}, {86, 7}, 3.5f), kGold), tier(5, 65).At({50, 52}, 94), tier(3, 45).At({50, 49}, 108),
          tier(2, 24), Solid(HeartShape(), kRaspberry).At({50, 16}, 25)};
}

}  // namespace

Icons MeadowGoods() {
  // The slides ask for egg, pancakes, cupcake and milk by these spellings, so a rename has to be
  // made there too.
  return {{"egg", Egg()},
          {"pancakes", Pancakes()},
          {"cupcake", Cupcake()},
          {"milk", Milk()},
          {"croissant", Croissant()},
          {"donut", Donut()},
          {"butter", Butter()},
          {"waffle", Waffle()},
          {"cake", Cake()},
          {"honey", Honey()},
          {"pie", Pie()},
          {"wedding_cake", WeddingCake()}};
}

}  // namespace pomvel::baker::ui

/*
 * Draws twelve goods as icons and returns them under their ids. Each function layers its shapes in
 * the icon box, back to front, and many tilt or resize the result at the end with one call, which
 * carries the patterns along. Patterns are clipped to their shape, so their paths may run past it.
 * Repeated parts are built once, then copied, mirrored or placed.
 */
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

Art Peanut() {
  return Art{Solid("M50 0 C70 0 76 22 69 36 Q63 47 70 58 C80 76 72 100 50 100 C28 100 20 76 30 58 Q37 47 31 36 "
                   "C24 22 30 0 50 0 Z",
                   Rgb(0xEFC584),
                   Line(Row(Row("M40 18 V23", 3, {10, 0}), 2, {0, 13}) + Row(Row("M39 62 V67", 3, {11, 0}), 2, {0, 14}),
                        kCaramel, 3.2f))}
      .At({50, 50}, 102, 42);
}

Art Chocolate() {
  const Path squares = Row(Row(Rect({27, 13}, {20, 17}, 2), 2, {26, 0}), 3, {0, 22});
  // The same squares are painted twice, the back copy shifted by (1.5, 2), so that a thin edge of
  // it shows at the lower right.
  return Art{Solid(Rect({21, 8}, {58, 80}, 5), kDarkCocoa,
                   {Flat(squares.Moved({1.5f, 2}), kChocolate), Flat(squares, kCocoa)}),
             Solid(Rect({19, 62}, {62, 30}, 4), kViolet, Flat(Ellipse({50, 80}, {13, 6}), kLemon)),
             Solid("M18 58 L32 62 L44 55 L58 60 L70 52 L82 55 V67 H18 Z", kIce)}
      .At({50, 50}, 94, 14);
}

Art PeanutBar() {
  // Only the left end; the mirror image supplies the right, where x 2 becomes 98. The bar starts
  // at 13 and covers the inner edge at 16.
  const Art crimp = Solid("M16 32 L2 29 L6 36 L1 43 L6 50 L1 57 L6 64 L2 71 L16 68 Z", kGold);
  return Art{crimp.Paired(), Solid(Rect({13, 29}, {74, 42}, 7), kCherry), Flat(Ellipse({50, 50}, {28, 14}), kCream),
             Flat(Dots({{41, 50}, {59, 50}}, 8.5f) + Rect({41, 45}, {18, 10}), kCaramel), Shine("M20 36 H30", 3)}
      .At({50, 50}, 87, -38);
}

Art Hazelnut() {
  // The pale base runs from side to side of the box and relies on the outline to cut it to the
  // nut.
  return {Solid("M50 7 C60 18 87 26 87 58 C87 82 68 93 50 93 C32 93 13 82 13 58 C13 26 40 18 50 7 Z", Rgb(0xB45F28),
                {Line("M50 14 V66 M56 20 Q72 38 69 66 M44 20 Q28 38 31 66", kDarkCocoa.Alpha(0.35f), 2.5f),
                 Flat("M0 62 L20 70 L28 62 L39 72 L50 63 L61 72 L72 62 L80 70 L100 62 V100 H0 Z", Rgb(0xF3D29B))}),
          Shine("M23 52 Q25 38 36 30")};
}

Art Nougat() {
  const Art nut =
      Flat("M4 50 C30 14 96 14 96 50 C96 86 30 86 4 50 Z", kCaramel, Flat(Ellipse({58, 50}, {28, 15}), kSponge));
  // The edge lines are 9 wide and centred on y 31 and 69, but clipping at 30 and 70 leaves bands
  // of about 5.5.
  const Art slab =
      Solid(Rect({6, 30}, {88, 40}, 7), kIcing,
            {Flat("M0 52 Q25 46 50 52 Q75 58 100 50 V80 H0 Z", kPink), Line("M0 31 H100 M0 69 H100", kPastry, 9),
             nut.At({25, 47}, 22, -25), nut.At({53, 54}, 22, 200), nut.At({78, 46}, 20, 30)});
  return {slab.At({50, 69}, 98), slab.At({51, 31}, 88, -12)};
}

Art WaferBar() {
  const Art finger =
      Solid(Rect({0, 6}, {24, 86}, 5), kSponge,
            {Stripes(kCaramel, 2, 10, 45), Stripes(kCaramel, 2, 10, -45),
             Flat("M-4 0 H28 V40 Q20 48 14 41 Q6 36 -4 44 Z", kDarkCocoa), Line("M7 14 V28", kCocoa.Lighter(0.3f), 3)});
  // The band comes last, so it lies across both fingers, which together span x 24 to 76.
  return Art{finger.Moved({24, -2}), finger.Moved({52, 4}), Solid(Rect({21, 60}, {58, 15}, 3), kTeal)}.At({50, 49}, 85,
                                                                                                          28);
}

Art Almond() {
  // Serves three times: the whole almond, the cut one, and that one's inner face at 80 percent,
  // which leaves a rim of the outer colour.
  const Path kernel = Svg("M50 3 C68 20 80 46 78 68 C76 104 24 104 22 68 C20 46 32 20 50 3 Z");
  return {Solid(kernel, Rgb(0xD98440), Line("M50 20 V86 M58 28 Q68 56 63 82 M42 28 Q32 56 37 82", kCocoa, 3))
              .At({38, 46}, 88, -24),
          Solid(kernel, kCaramel, Flat(kernel, kCream).At({49, 51}, 80)).At({68, 62}, 66, 30)};
}

Art ChocolateBunny() {
  const Art ear = Solid(Ellipse({50, 50}, {21, 48}), kCocoa, Flat(Ellipse({50, 48}, {9, 32}), kPink));
  // List order is depth: the head covers the lower ends of the ears and the top of the body, and
  // the knot covers the point where the bow's triangles meet.
  return {ear.At({35, 23}, 38, -14),
          ear.At({63, 23}, 38, 14),
          Solid(Circle({78, 80}, 8), kIcing),
          Solid("M36 58 H62 C82 72 80 93 66 93 H32 C18 93 16 72 36 58 Z", kCocoa),
          Solid(Ellipse({49, 49}, {24, 18}), kCocoa),
          Solid("M49 69 L35 63 V78 Z M49 69 L63 78 V63 Z", kMint),
          Solid(Circle({49, 70}, 4), kGold),
          Flat(Dots({{39, 47}, {59, 47}}, 4), kWhite),
          Flat(Dots({{40, 47}, {58, 47}}, 2.2f), kChocolate),
          Flat(Ellipse({49, 55}, {3.6f, 2.6f}), kPink)};
}

Art IceBar() {
  return Art{
      Tube("M50 70 V95", kSponge, 12),
      Solid("M25 28 C25 8 38 2 53 2 Q50 14 61 16 Q62 28 75 27 V67 Q75 75 67 75 H33 Q25 75 25 67 Z", kDarkCocoa,
            {Flat(Dots({{60, 8}, {70, 22}, {62, 16}}, 16), kCream), Line("M25 52 L75 44 L25 64 L75 57", kPink, 3.2f)}),
      Shine("M34 34 Q33 20 39 14", 4)}
      .At({50, 50}, 96, -24);
}

Art Pistachio() {
  // The left half alone, ending at x 50, so that its mirror image meets it at the bottom.
  const Art shell = Solid("M50 94 C22 94 6 62 20 20 C36 34 48 56 50 94 Z", Rgb(0xF5E0B5));
  return Art{Solid("M50 6 C78 18 78 70 50 88 C22 70 22 18 50 6 Z", Rgb(0x8CCB3C),
                   Flat(Ellipse({50, 86}, {22, 26}), Rgb(0xA8557A))),
             shell.Paired(), Shine("M41 30 Q42 22 47 18", 4)}
      .Turned(14);
}

Art Truffle() {
  // The creases start at points of the cup's zigzag edge, such as (20, 60), so both must change
  // together.
  return {Solid(Circle({50, 43}, 35), kDarkCocoa,
                Line("M16 46 Q28 14 42 8 Q28 40 36 60 Q44 22 62 10 Q50 40 57 60 Q64 32 80 22", kCream, 3.6f)),
          Solid("M8 55 L20 60 L27 55 L38 63 L50 57 L62 63 L73 55 L80 60 L92 55 L77 88 Q50 96 23 88 Z", kRaspberry,
                Line("M20 60 L30 90 M38 63 L43 93 M62 63 L57 93 M80 60 L70 90", kRaspberry.Darker(0.3f), 2.5f))};
}

Art GoldBar() {
  const Path squares = Row(Row(Rect({10, 30}, {16, 16}, 2), 4, {21, 0}), 2, {0, 22});
  // The sparkle stays outside the tilted group, so the turn of -22 leaves it upright.
  return {
      Art{Solid(Rect({4, 24}, {92, 52}, 6), kGold, {Flat(squares.Moved({1.5f, 2}), kCaramel), Flat(squares, kLemon)}),
          Solid(Rect({41, 22}, {18, 56}, 2), kIndigo), Solid(StarShape(), kIcing).At({50, 50}, 28)}
          .At({50, 50}, 88, -22),
      Sparkle({24, 44}, 12)};
}

}  // namespace

Icons HillGoods() {
  return {
      {"peanut", Peanut()},  {"chocolate", Chocolate()}, {"peanut_bar", PeanutBar()}, {"hazelnut", Hazelnut()},
      {"nougat", Nougat()},  {"wafer_bar", WaferBar()},  {"almond", Almond()},        {"choc_bunny", ChocolateBunny()},
      {"ice_bar", IceBar()}, {"pistachio", Pistachio()}, {"truffle", Truffle()},      {"gold_bar", GoldBar()}};
}

}  // namespace pomvel::baker::ui

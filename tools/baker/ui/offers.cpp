/*
 * Builds the shop and reward icons by stacking shared motifs and local shapes, then returns them
 * as a list of named drawings. Coordinates run from 0 to 100 both ways, and later layers cover
 * earlier ones, so the order inside the braces is part of each drawing. At sets a finished drawing
 * down by its centre, its size and an optional turn, which lets whole compositions such as the gem
 * heap be reused inside others.
 */
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

/// Gems in a pile, whose foot is at y = 70.
Art GemHeap() {
  // The upper gems come first and the biggest one, low in the middle, comes last, so it covers the
  // joints between its neighbours.
  return {Gem().At({50, 26}, 38, 8),   Gem().At({31, 40}, 36, -24), Gem().At({69, 40}, 36, 22),
          Gem().At({21, 56}, 30, -12), Gem().At({79, 56}, 30, 14),  Gem().At({50, 52}, 42, -4)};
}

Art Pouch() {
  // The gems precede the cloth, so the neck, which starts near y = 29, hides their lower parts.
  return {Gem().At({38, 23}, 34, -20),
          Gem().At({61, 21}, 36, 16),
          Solid("M34 44 H66 C94 58 94 93 68 93 H32 C6 93 6 58 34 44 Z", kViolet),
          Solid("M22 29 Q36 35 50 30 Q64 35 78 29 L67 46 H33 Z", kViolet),
          Tube("M32 46 H68", kGold, 6),
          Gem().At({50, 71}, 32),
          Shine("M23 74 Q23 64 29 58", 4)};
}

Art Jar() {
  // The heaps are the jar's inner drawing rather than layers above it. The lower one has its foot
  // at 84 + 20 * 0.84 = 100.8, past the jar's bottom at y = 93, so it depends on being cut to the
  // outline.
  return {Solid(Rect({14, 22}, {72, 71}, 20), kIce, {GemHeap().At({50, 60}, 80), GemHeap().At({50, 84}, 84)}),
          Solid(Circle({50, 11}, 6), kRaspberry), Solid(Rect({24, 14}, {52, 13}, 5), kRaspberry),
          Shine("M22 56 V42 Q22 35 28 33", 4)};
}

Art Chest() {
  // The straps span x = 18 to 27 and 73 to 82, mirrored about 50. Lid and body share them so that
  // they line up.
  const Art bands = Flat(Row(Rect({18, 0}, {9, 100}), 2, {55, 0}), kGold);
  return {Solid("M12 54 V28 Q12 10 30 10 H70 Q88 10 88 28 V54 Z", kDarkCocoa, bands),
          GemHeap().At({50, 51}, 94),
          Solid(Rect({9, 58}, {82, 34}, 5), kCocoa, {Stripes(kDarkCocoa, 1.5f, 11, 90), bands}),
          Solid(Rect({6, 55}, {88, 9}, 4), kGold),
          Solid(Rect({41, 57}, {18, 21}, 5), kLemon),
          Flat(Circle({50, 67}, 3.5f), kDarkCocoa),
          Sparkle({76, 26}, 10)};
}

Art AlarmClock() {
  // One foot and one bell are drawn on the left and mirrored. The clock follows, to cover their
  // inner ends.
  return {Art{Tube("M32 78 L23 89", kSlate, 6), Solid("M12 36 C0 18 24 0 38 15 Z", kGold)}.Paired(),
          Clock(kRaspberry).At({50, 53}, 84)};
}

Art SleepingPiggyBank() {
  return {Tube("M14 56 C2 54 6 42 12 47", kPink, 3),
          Solid(Row(Rect({25, 76}, {14, 17}, 5), 2, {31, 0}), kPink),
          Coin().At({42, 25}, 32),
          Solid(Ellipse({48, 60}, {36, 27}), kPink),
          Solid("M56 42 Q58 28 70 27 Q76 36 72 46 Z", kPink),
          Solid(Rect({77, 54}, {17, 19}, 7), kBlush, Flat(Dots({{83, 63}, {89, 63}}, 1.7f), kRaspberry)),
          Line("M33 41 Q41 38 49 39 M61 55 Q66 60 71 55", kChocolate, 2.8f),
          Flat(Circle({64, 67}, 5), kRaspberry.Alpha(0.4f)),
          Shine("M21 58 Q22 51 27 47", 4),
          Line("M80 8 H92 L80 21 H92 M66 10 H73 L66 18 H73", kIndigo, 3)};
}

// The subject shrinks to 90 and moves up and left, which frees the lower right corner for the
// arrows.
Art Hurried(const Art& subject) { return {subject.At({46, 46}, 90), FastForward(kMint).At({75, 79}, 44)}; }

Art Cloud() {
  return Solid(Dots({{23, 50}, {77, 50}}, 17) + Circle({42, 33}, 22) + Circle({65, 34}, 16) + Rect({23, 40}, {54, 27}),
               kIce);
}

}  // namespace

Icons Offers() {
  return {
      {"booster_coins",
       {Coin().At({33, 33}, 56), Coin().At({66, 38}, 56), Coin().At({39, 64}, 64), Arrow(kMint).At({76, 72}, 46)}},
      {"booster_speed", {Locomotive().At({48, 46}, 90), Bolt().At({77, 69}, 54)}},
      {"booster_warp", Hurried(Hourglass(kViolet))},
      {"product_1",
       {Gem().At({30, 52}, 48, -18), Gem().At({72, 54}, 44, 18), Gem().At({51, 62}, 56), Sparkle({60, 22}, 9, kGold)}},
      {"product_2", Pouch()},
      {"product_3", Jar()},
      {"product_4", Chest()},
      {"package_1", Hurried(Clock(kBlue))},
      {"package_2", Hurried(AlarmClock())},
      {"package_3",
       Hurried({Coin().At({22, 72}, 42), Coin().At({78, 40}, 42), Coin().At({20, 40}, 36), Hourglass(kGold)})},
      {"offline_earnings", SleepingPiggyBank()},
      {"starburst", Solid(Star({50, 50}, 46, 39, 14), kRaspberry)},
      {"lock_quest", {Cloud(), Padlock().At({50, 64}, 62)}},
  };
}

}  // namespace pomvel::baker::ui

/*
 * Builds small square pictures as Art values: interface icons, tutorial pointers and white glyphs.
 * Each is a list of shapes in a square of about 100 units with y running down, where later shapes
 * lie over earlier ones. The helpers in the unnamed namespace draw one picture or wrap a given
 * one, and the functions after it pair these pictures, or motifs from motifs.h, with names. Only
 * constants are shared, so the functions can be called in any order.
 */
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

// An open stroke without a width: callers choose that and the placing, so a change here alters the
// clipboard, the shield, icon_tick and glyph_tick together.
constexpr const char* kTick = "M17 54 L40 76 L83 25";

// The outline folds at x 35 and 65, and the faint rectangle between those values shades the middle
// panel, so the two must move together.
Art Map() {
  return {Solid(
      "M7 28 L35 19 L65 28 L93 19 V78 L65 87 L35 78 L7 87 Z", kLime,
      {Flat("M0 66 Q24 56 36 72 Q44 84 60 92 H0 Z", kSky), Flat(Rect({35, 0}, {30, 100}), kChocolate.Alpha(0.13f)),
       Line("M19 42 L25 47 M35 53 L43 58 M53 63 L61 63", kDarkCocoa, 4)})};
}

Art Pin() {
  return {Solid("M50 93 C38 74 20 58 20 38 C20 -2 80 -2 80 38 C80 58 62 74 50 93 Z", kRaspberry),
          Solid(Circle({50, 37}, 12), kIcing)};
}

Art Bulb() {
  return {Solid(Rect({37, 68}, {26, 25}, 8), kSteel, Line("M36 78 H64 M36 85 H64", kSlate, 2.5f)),
          Solid("M36 70 C36 58 19 54 19 36 C19 -2 81 -2 81 36 C81 54 64 58 64 70 Z", kLemon),
          Line("M45 68 L40 42 L50 48 L60 42 L55 68", kOrange, 3.5f), Shine("M29 34 Q30 22 41 18")};
}

Art Rocket() {
  // The parts are laid out upright, so that Paired can mirror the fin about x 50, and the whole is
  // tilted last. The nose at y -4 is outside the square until then: scaled by 0.98 and turned 45
  // degrees, it lands near {88, 12}.
  return Art{
      Solid("M39 70 H61 Q63 90 50 104 Q37 90 39 70 Z", kOrange, Flat(Ellipse({50, 76}, {6, 14}), kLemon)),
      Solid("M34 46 Q16 56 16 82 L38 70 Z", kRaspberry).Paired(),
      Solid("M50 -4 C74 14 74 50 65 73 H35 C26 50 26 14 50 -4 Z", kIcing, Flat(Ellipse({50, 2}, {30, 18}), kRaspberry)),
      Solid(Circle({50, 39}, 10), kBlue)}
      .At({51, 49}, 98, 45);
}

Art Clapper() {
  // Turning the bar by -12 about the centre of the square opens it at the right only: its lower
  // right corner rises to about y 27, while the lower left one drops to about 43, just inside the
  // body that starts at 40.
  return {Solid(Rect({11, 40}, {78, 49}, 8), kViolet), Flat("M41 51 L65 64 L41 78 Z", kWhite),
          Solid(Rect({11, 24}, {78, 16}, 4), kSlate, Stripes(kIcing, 9, 19, 30)).At({48, 45}, 100, -12)};
}

Art Trophy() {
  return {Tube("M28 21 H12 Q10 48 36 50", kGold, 6).Paired(),
          Solid("M44 56 H56 Q55 72 64 79 H36 Q45 72 44 56 Z", kGold),
          Solid("M24 9 H76 C78 44 68 62 50 62 C32 62 22 44 24 9 Z", Rgb(0xFFCB33)),
          Solid(Rect({27, 78}, {46, 15}, 4), kCocoa), Flat(StarShape(), kIcing).At({50, 32}, 30)};
}

Art Crate() {
  return {Solid(Rect({12, 16}, {76, 72}, 5), kCaramel, Stripes(kCocoa, 2, 14, 90)), Tube("M22 78 L78 26", kPastry, 11),
          Tube("M16 20 H84 V84 H16 Z", kPastry, 11)};
}

Art Page(Colour ink) {
  // The long lines fall at y 42, 58 and 74. The top one is separate because it must stop short of
  // the folded corner, which starts at x 62.
  return {Solid("M24 7 H62 L82 27 V87 Q82 93 76 93 H24 Q18 93 18 87 V13 Q18 7 24 7 Z", kIcing),
          Solid("M62 7 L82 27 H62 Z", kEggshell), Line(Row("M31 42 H69", 3, {0, 16}) + Svg("M31 26 H48"), ink, 5)};
}

Art Clipboard() {
  return {Solid(Rect({15, 13}, {70, 80}, 9), kCaramel), Solid(Rect({24, 23}, {52, 61}, 3), kIcing),
          Solid(Rect({35, 7}, {30, 18}, 6), kSteel), Line(kTick, kMint, 20).At({50, 56}, 46)};
}

Art Gift() {
  return {Solid("M50 32 C40 2 14 8 24 26 Q30 34 50 32 Z", kGold).Paired(),
          Solid(Rect({16, 44}, {68, 48}, 6), kRaspberry, Flat(Rect({42, 0}, {16, 100}), kLemon)),
          Solid(Rect({10, 31}, {80, 19}, 5), kPink, Flat(Rect({41, 0}, {18, 100}), kLemon))};
}

Art Mail() {
  return {Solid(Rect({8, 20}, {84, 62}, 8), kIcing, Line("M10 80 L40 50 M90 80 L60 50", kStone, 3)),
          Solid("M11 22 H89 L50 58 Z", kEggshell), Solid(HeartShape(), kRaspberry).At({50, 56}, 28)};
}

Art Warning() {
  return {Solid("M42 14 Q50 3 58 14 L92 76 Q96 88 84 88 H16 Q4 88 8 76 Z", kLemon), Line("M50 35 V57", kChocolate, 10),
          Flat(Circle({50, 73}, 6), kChocolate)};
}

Art Ladybird() {
  return {Tube("M26 44 L11 36 M24 60 H8 M28 74 L14 85", kSlate, 4).Paired(), Solid(Circle({50, 26}, 17), kSlate),
          Solid(Circle({50, 59}, 32), kCherry,
                {Line("M50 20 V96", kChocolate, 3), Flat(Dots({{35, 49}, {36, 71}}, 6.5f), kChocolate).Paired()})};
}

Art Spinner() {
  constexpr int kBeads = 8;
  Art beads;
  // Each bead is placed at the top, then turned about the centre by its share of the circle. Radii
  // grow from 4.5 to 10.1 while neighbouring centres stay about 25 apart, so even the two largest
  // do not touch.
  for (int i = 0; i < kBeads; ++i) beads += Solid(Circle({50, 17}, 4.5f + 0.8f * i), kIcing).Turned(360.f * i / kBeads);
  return beads;
}

Art Notes() {
  return {Solid(Ellipse({25, 77}, {16, 13}) + Ellipse({71, 68}, {16, 13}) +
                    Svg("M31 19 L87 7 V68 H77 V31 L41 39 V77 H31 Z"),
                kViolet),
          Shine("M39 24 L62 19", 3.5f)};
}

Art Loudspeaker() {
  return {Solid("M13 36 H28 L48 16 Q55 12 55 20 V80 Q55 88 48 84 L28 64 H13 Q7 64 7 58 V42 Q7 36 13 36 Z", kBlue),
          Tube(Arc({52, 50}, 20, -40, 40), kSky, 7), Tube(Arc({52, 50}, 38, -42, 42), kSky, 7)};
}

Art Bell() {
  return {Solid(Circle({50, 82}, 11), kCaramel), Solid(Circle({50, 14}, 7), kCaramel),
          Solid("M50 15 C82 15 72 56 87 69 Q91 79 81 79 H19 Q9 79 13 69 C28 56 18 15 50 15 Z", Rgb(0xFFCB33)),
          Shine("M33 48 Q34 31 42 26")};
}

Art Globe() {
  return Solid(Circle({50, 50}, 43), kBlue,
               Flat(Blob({{10, 14}, {54, 8}, {52, 34}, {32, 40}, {52, 56}, {36, 92}, {24, 56}, {4, 46}}) +
                        Blob({{70, 20}, {100, 24}, {98, 70}, {72, 80}, {72, 56}, {56, 46}}),
                    kLime));
}

Art Lifebuoy() {
  // Mirroring the inner circle about its own centre line leaves it in place but reverses its
  // direction, which makes it a hole in the ring instead of more filled area.
  return Solid(Circle({50, 50}, 43) + Circle({50, 50}, 19).Scaled({-1, 1}, {50, 0}), kIcing,
               Flat(Around("M50 50 L28 0 H72 Z", 4), kCherry).Turned(45));
}

Art Shield() {
  return {Solid("M50 7 Q68 19 86 19 C88 58 76 80 50 93 C24 80 12 58 14 19 Q32 19 50 7 Z", kTeal),
          Line(kTick, kWhite, 18).At({50, 48}, 52)};
}

Art Hand() {
  // Joining the parts into one Path gives the hand a single outline. Neighbouring fingers overlap
  // by 3 units, such as 33 to 51 and 48 to 63, so the strokes at x 50, 62 and 73 are what tells
  // them apart.
  const Path hand = Rect({33, 6}, {18, 60}, 9) + Rect({48, 36}, {15, 30}, 7.5f) + Rect({60, 40}, {14, 30}, 7) +
                    Rect({71, 46}, {13, 26}, 6.5f) + Rect({33, 52}, {51, 32}, 15) +
                    Rect({22, 46}, {16, 38}, 8).Rotated(-38, {30, 65});
  return {Solid(hand, kIcing), Line("M50 44 V55 M62 47 V56 M73 51 V58", kStone, 2.4f),
          Solid(Rect({37, 81}, {42, 13}, 5), kRaspberry)};
}

/// A picture with a green arrow at its corner: more of this.
Art Improved(const Art& subject) { return {subject.At({44, 44}, 86), Arrow(kMint).At({76, 74}, 46)}; }

Art Glyph(const Shape& line, float width = 19) {
  // The shadow is the same stroke, 5 lower and drawn first. A glyph centred on y 48, like the
  // plus, has its shadow centred on 53, so the pair sits close to the middle of the square.
  return {Line(line.Moved({0, 5}), kChocolate.Alpha(0.25f), width), Line(line, kWhite, width)};
}

}  // namespace

Icons HudIcons() {
  const Art chevron = Solid("M50 7 L88 38 V60 L50 31 L12 60 V38 Z", Rgb(0xFFCB33));
  return {
      {"icon_map", {Map(), Pin().At({72, 33}, 58)}},
      {"icon_tech", Bulb()},
      {"icon_boost", Rocket()},
      {"icon_warp", {Clock(kViolet).At({45, 45}, 90), FastForward(kLemon).At({71, 75}, 54)}},
      {"icon_shop", Shopfront()},
      {"icon_settings", Gear(kSteel)},
      {"icon_video", Clapper()},
      {"button_watch", Clapper()},
      {"button_watch_disabled", Clapper().Greyed()},
      {"icon_lock", Padlock()},
      {"icon_tick", Tube(kTick, kMint, 20)},
      {"icon_star", GoldStar()},
      {"icon_clock", Clock(kBlue)},
      {"icon_trophy", Trophy()},
      {"icon_sell", {Coin().At({63, 38}, 70), Coin().At({39, 61}, 76)}},
      {"icon_store", Crate()},
      {"icon_train", Locomotive()},
      {"icon_upgrade", Arrow(Rgb(0x4FD45E))},
      {"icon_era", {chevron.Moved({0, 33}), chevron}},
      {"icon_quest", Clipboard()},
      {"icon_gift", Gift()},
      {"icon_heart", {Solid(HeartShape(), kRaspberry), Shine("M20 38 Q21 27 31 26")}},
      {"icon_mail", Mail()},
      {"icon_warning", Warning()},
      {"icon_pin", Pin()},
      {"icon_debug", Ladybird()},
      {"icon_spinner", Spinner()},
  };
}

Icons SettingsIcons() {
  return {{"9_icon_music", Notes()},    {"9_icon_sound", Loudspeaker()}, {"9_icon_notification", Bell()},
          {"9_icon_language", Globe()}, {"9_icon_support", Lifebuoy()},  {"9_icon_agb", Page(kBlue)},
          {"9_icon_safe", Shield()}};
}

Icons TechIcons() {
  return {{"tech_value", Improved(Coin())},
          {"tech_transport", Improved(Locomotive())},
          {"tech_production", Improved(Gear(kOrange))},
          {"tech_duration", Improved(Hourglass(kViolet))}};
}

// Arrow points up as drawn, so -90 makes it point left.
Icons TutorialPointers() { return {{"tutorial_arrow", Arrow(Rgb(0xFFCB33)).Turned(-90)}, {"tutorial_hand", Hand()}}; }

Icons Glyphs() {
  // Points right and is turned about {50, 48} for the other directions: at -90 its tip moves from
  // {67, 48} to {50, 31}.
  const Path chevron = Svg("M37 18 L67 48 L37 78");
  // Needed twice because Glyph only strokes: a stroke 19 wide reaches 9.5 inwards, but the middle
  // of this triangle is nearly 15 from its sides, so a flat fill closes the gap.
  const Path play = Svg("M32 22 L76 48 L32 74 Z");
  return {
      {"glyph_plus", Glyph("M50 18 V78 M20 48 H80")},
      {"glyph_close", Glyph("M25 23 L75 73 M75 23 L25 73")},
      {"glyph_next", Glyph(chevron)},
      {"glyph_back", Glyph(chevron.Rotated(180, {50, 48}))},
      {"glyph_up", Glyph(chevron.Rotated(-90, {50, 48}))},
      {"glyph_down", Glyph(chevron.Rotated(90, {50, 48}))},
      {"glyph_tick", Glyph(kTick)},
      {"glyph_play", {Glyph(play), Flat(play, kWhite)}},
      {"glyph_arrow", Glyph("M15 48 H82 M56 21 L84 48 L56 75", 17)},
      {"glyph_info", Glyph("M50 16 V17 M50 45 V80")},
  };
}

}  // namespace pomvel::baker::ui

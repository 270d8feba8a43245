/*
 * Draws one character in two moods and as a round portrait. Shoulders and head are separate layers
 * in the same coordinates, with the shoulders first so that the head covers the neck. The mood is
 * handed from the head to the eyes and mouth, while everything else stays the same. Most features
 * are drawn for the left side and mirrored about kMiddle, so a point at x 64 returns at 88.
 */
#include "tools/baker/ui/gallery.h"
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

// Madame Praline is drawn 160 wide and 200 high, and is the same on both sides of this line but for her arm.
constexpr float kMiddle = 76;
constexpr Colour kSkin = Rgb(0xFBCBA2);
constexpr Colour kHair = Rgb(0x8A4A2A);

enum class Mood { kKind, kDelighted };

Art Shoulders() {
  return {Solid(Rect({44, 112}, {64, 40}, 12), kHair.Darker(0.3f)),  // the hair behind her neck
          Solid("M18 204 C18 164 36 148 62 143 H90 C116 148 134 164 134 204 Z", kTeal,
                {Flat("M60 140 H92 L76 184 Z", kIcing), Line("M76 184 V204", kTeal.Darker(0.4f), 1.5f),
                 Line("M40 180 V204", kTeal.Darker(0.35f), 1.8f).Paired(kMiddle)}),
          Solid(Rect({66, 128}, {20, 22}, 9), kSkin.Darker(0.08f)),
          Solid("M60 142 L76 184 L54 166 L58 160 L49 155 Z", kTeal.Lighter(0.25f)).Paired(kMiddle),
          Solid("M76 154 Q64 143 60 148 Q57 156 61 163 Q66 165 76 154 Z", kRaspberry).Paired(kMiddle),
          Solid(Circle({kMiddle, 154}, 4.5f), kPink),
          Solid(Circle({64, 189}, 3.6f), kGold).Paired(kMiddle)};
}

Art Eye(Mood mood) {
  // Only the eye at the left is drawn here; Head mirrors it together with its lens.
  const Art brow = Line("M51 79 Q57 74.5 64 77", kHair, 2.2f);
  if (mood == Mood::kDelighted) return {brow, Line("M51 98 Q58 88 65 98", kChocolate, 3.2f)};
  return {brow, Flat(Ellipse({58.5f, 96}, {5.8f, 7}), kChocolate, Flat(Ellipse({58.5f, 103}, {5, 4}), kCocoa)),
          Line("M54 93 L50.5 91.5", kChocolate, 1.8f)};
}

Art Mouth(Mood mood) {
  if (mood == Mood::kKind)
    return {Flat("M65 118 Q76 122 87 118 C83 129 69 129 65 118 Z", kRaspberry),
            Line("M63 117 Q76 128 89 117", kRaspberry.Darker(0.6f), 2)};
  const Shape mouth = "M64 116 Q76 119 88 116 C87 135 65 135 64 116 Z";
  // The fill goes over the inner half of this stroke, so 1.2 of its 2.4 stays visible as a lip.
  return {Line(mouth, kRaspberry, 2.4f),
          Flat(mouth, Rgb(0x8E2340),
               {Flat(Ellipse({76, 131}, {9, 6}), kPink), Flat(Ellipse({76, 116}, {12, 4.6f}), kWhite)})};
}

Art Cap() {
  // The final At turns the cap about {50, 50}, not about kMiddle, so the tilt also shifts it: the
  // coin given at {76, 33} ends up near {75, 28}.
  return Art{Solid("M40 56 C22 40 30 14 76 12 C122 14 130 40 112 56 Z", kRaspberry),
             Solid("M38 47 Q76 37 114 47 V60 H38 Z", kIcing, Stripes(kPink, 5, 11, 30).At({76, 50}, 100)),
             Solid("M36 59 Q76 48 116 59 Q121 66 112 68 Q76 74 40 68 Q31 66 36 59 Z", kDarkCocoa),
             Coin(kGold, HeartShape()).At({kMiddle, 33}, 28),
             Shine("M41 35 Q45 25 57 21", 3.4f),
             Line("M48 62 Q58 59 68 59", kWhite.Alpha(0.35f), 2.2f)}
      .At({50, 47}, 102, -4);
}

Art Head(Mood mood) {
  const Art curls =
      Solid(Dots({{36, 76}, {28, 96}, {32, 116}, {47, 127}}, 15), kHair,
            Line("M24 100 Q22 90 31 89 M29 121 Q25 112 33 110 M44 134 Q38 129 42 124", kHair.Lighter(0.3f), 2));
  const Art lens = {Flat(Circle({58, 96}, 13.5f), kWhite.Alpha(0.3f)), Line(Circle({58, 96}, 13.5f), kCaramel, 2.4f)};
  // The glints are placed one by one instead of being mirrored, so that both sit 1.7 to the left
  // of their eye's centre, as if lit from one side. A mirrored glint would be at 95.2 and not
  // 91.8. Delighted eyes are closed curves and get none.
  return {curls.Paired(kMiddle),
          Solid(Circle({37, 113}, 4), kIcing).Paired(kMiddle),
          Solid("M38 84 C38 44 114 44 114 84 C120 122 100 139 76 139 C52 139 32 122 38 84 Z", kSkin),
          Solid("M36 88 C28 66 40 50 76 50 Q66 62 50 68 Q46 82 36 88 Z", kHair).Paired(kMiddle),
          Soft(Ellipse({50, 115}, {8, 5.5f}), kPink.Alpha(0.8f), 1.5f).Paired(kMiddle),
          Art{lens, Eye(mood)}.Paired(kMiddle),
          mood == Mood::kKind ? Flat(Dots({{56.8f, 93}, {91.8f, 93}}, 2.2f), kWhite) : Art(),
          Line("M71.5 95 Q76 91 80.5 95", kCaramel, 2.4f),
          Line("M72 108 Q76 112 80 108", kSkin.Darker(0.35f), 2),
          Mouth(mood),
          Cap()};
}

/// She waves trains off with a lollipop.
Art RaisedArm() {
  // The lollipop comes first so that the hand, drawn later, closes over its stick.
  return {Good("lollipop").At({135, 130}, 62, -27), Solid("M112 204 L121 168 L145 170 Q150 190 142 204 Z", kTeal),
          Solid(Rect({119, 164}, {28, 9}, 4), kGold), Solid(Rect({122, 146}, {23, 20}, 9), kIcing),
          Line("M124 153 H132 M124 159 H132", kStone, 1.4f)};
}

Art Portrait() {
  const Path disc = Circle({36, 36}, 32);
  // The figure is a detail of the sky disc, which trims the shoulders. At size 42, kMiddle falls
  // on 25 + 26 * 0.42, about 36, the centre of the disc.
  return {Solid(Circle({36, 36}, 33.5f), kGold),
          Flat(disc.Scaled(vec2(0.94f), {36, 36}), kSky, Art{Shoulders(), Head(Mood::kKind)}.At({25, 21}, 42))};
}

}  // namespace

Panels Mentor() {
  return {
      {"mentor", {160, 200}, {Shoulders(), Head(Mood::kKind)}},
      {"mentor_cheer",
       {160, 200},
       {Shoulders(), Head(Mood::kDelighted), RaisedArm(), Sparkle({14, 50}, 10, kGold), Sparkle({140, 36}, 12, kGold),
        Sparkle({146, 70}, 6, kPink)}},
      {"mentor_face", {72, 72}, Portrait()},
  };
}

}  // namespace pomvel::baker::ui

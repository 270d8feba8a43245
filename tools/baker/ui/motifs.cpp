/*
 * Holds the shapes and pictures that the other drawings share, from plain outlines to trains and
 * buildings. Each is made in a square of about 100 units, so callers can place and scale it with
 * At, and many take a colour from which their shades are derived. Functions returning a Path give
 * a bare outline to be filled or used as an emblem; those returning Art give finished, layered
 * pictures. Callers rely on some positions inside them, above all the height of the wheels.
 */
#include "tools/baker/ui/motifs.h"

namespace pomvel::baker::ui {
namespace {

Art Wheel(vec2 hub, float radius) {
  // All parts scale with the radius. At 15, the light disc reaches 9.9 and the six spokes 9, and
  // the cap of 3.6 hides the point where the spokes meet.
  return {Solid(Circle(hub, radius), kSlate), Flat(Circle(hub, 0.66f * radius), kLemon),
          Line(Around(Polyline({hub, hub + vec2(0.6f * radius, 0)}), 6, hub), kCaramel, 0.13f * radius),
          Flat(Circle(hub, 0.24f * radius), kDarkCocoa)};
}

}  // namespace

// The petals overlap their neighbours but stop 7 or more from the centre, so the middle is open
// and needs a disc over it, as Daisy has.
Path FlowerShape() { return Around(Circle({50, 24}, 19), 5); }

Path HeartShape() { return Svg("M50 28 C58 8 92 10 92 39 C92 62 64 80 50 90 C36 80 8 62 8 39 C8 10 42 8 50 28 Z"); }

Path StarShape() {
  // The centre is at 54 because a five-pointed star reaches less far down than up: it spans about
  // 3 to 95.
  const Path sharp = Star({50, 54}, 51, 25);
  const auto corner = [&](int i) { return sharp.Steps()[i % 10].to; };
  Path star;
  // Even corners are tips and odd ones the notches between them. Each tip is cut 30 percent along
  // both sides and bridged with a curve. Counting from 2 keeps tip - 1 from going negative, and
  // the modulo in corner brings 10 and 11 back to 0 and 1.
  for (int tip = 2; tip <= 10; tip += 2) {
    star.LineTo(corner(tip - 1)).LineTo(glm::mix(corner(tip), corner(tip - 1), 0.3f));
    star.QuadTo(corner(tip), glm::mix(corner(tip), corner(tip + 1), 0.3f));
  }
  return star.Close();
}

Art Coin(Colour metal, const Path& emblem) {
  // The emblem is drawn dark and slightly offset, then light on top, which makes it look raised.
  // It uses its own 100-unit square, shrunk to 52 to fit the inner disc of radius 32.
  return {Solid(Circle({50, 50}, 43), metal),
          Flat(Circle({50, 50}, 32), metal.Darker(0.24f), Flat(Circle({52, 53}, 32), metal.Darker(0.09f))),
          Flat(emblem, metal.Darker(0.35f)).At({51.5f, 52.5f}, 52), Flat(emblem, metal.Lighter(0.62f)).At({50, 50}, 52),
          Shine(Arc({50, 50}, 37.5f, 200, 245), 4)};
}

Art Gem(Colour colour) {
  return {Solid("M27 15 H73 L94 41 L50 91 L6 41 Z", colour,
                {Flat("M27 15 L33 41 H6 Z M73 15 L67 41 L50 15 Z", colour.Lighter(0.4f)),
                 Flat("M50 15 L67 41 H33 Z", colour.Lighter(0.65f)), Flat("M33 41 H67 L50 91 Z", colour.Lighter(0.22f)),
                 Flat("M67 41 H94 L50 91 Z", colour.Darker(0.22f))}),
          Sparkle({30, 32}, 13)};
}

Art GoldStar(Colour colour) {
  return {Solid(StarShape(), colour, Flat(StarShape(), colour.Lighter(0.35f)).At({49, 51}, 56)),
          Shine("M42 33 L48 21", 4)};
}

Art Clock(Colour rim) {
  return {Solid(Circle({50, 50}, 43), rim), Solid(Circle({50, 50}, 31), kIcing),
          Flat(Around(Circle({50, 25}, 2.4f), 4), rim), Line("M50 32 V50 L63 59", kChocolate, 6)};
}

Art Bolt() { return {Solid("M44 7 H76 L60 38 H82 L34 94 L44 56 H20 Z", kLemon), Shine("M48 15 L36 42", 4)}; }

Art Gear(Colour colour) {
  // The teeth reach 14 into the disc and stand out by 10. Being one path with it, they share a
  // single outline without seams.
  return {Solid(Around(Rect({40, 7}, {20, 24}, 5), 8) + Circle({50, 50}, 33), colour),
          Flat(Circle({50, 50}, 22), colour.Lighter(0.45f)), Flat(Circle({50, 50}, 13), kDarkCocoa)};
}

Art Arrow(Colour colour) {
  return {Solid("M45 10 Q50 5 55 10 L87 46 Q91 54 83 54 H68 V85 Q68 92 61 92 H39 Q32 92 32 85 V54 H17 Q9 54 13 46 Z",
                colour),
          Shine("M27 43 L47 21")};
}

Art FastForward(Colour colour) {
  const Art triangle = Solid("M10 26 Q10 16 18 22 L51 46 Q56 50 51 54 L18 78 Q10 84 10 74 Z", colour);
  // The right triangle goes first, since the tip of the left one overlaps its edge.
  return {triangle.Moved({38, 0}), triangle};
}

Art Padlock() {
  return {Tube("M31 48 V33 C31 7 69 7 69 33 V48", kSteel, 12), Solid(Rect({15, 43}, {70, 50}, 12), kGold),
          Flat(Circle({50, 62}, 8) + Svg("M46 64 H54 L56 81 H44 Z"), kDarkCocoa), Shine("M25 55 V66")};
}

Art Hourglass(Colour frame) {
  return {Solid("M26 16 H74 C76 40 58 44 56 50 C58 56 76 60 74 84 H26 C24 60 42 56 44 50 C42 44 24 40 26 16 Z", kIce,
                {Flat("M20 32 H80 L52 51 V66 Q66 68 80 86 H20 Q34 68 48 66 V51 Z", kGold),
                 Shine("M34 24 Q34 32 38 37", 4)}),
          Solid(Rect({18, 7}, {64, 12}, 6), frame), Solid(Rect({18, 81}, {64, 12}, 6), frame)};
}

Art Leaf(Colour colour) {
  return Solid("M12 88 C6 40 40 10 90 12 C92 62 60 94 12 88 Z", colour, Line("M14 86 L64 38", colour.Darker(0.3f), 5));
}

Art Locomotive(Colour body) {
  // Faces right. The three wheels differ in size but all end at y 90, as do the wagon's, and
  // drawings that put trains on a track count on that. The lamp is drawn before the boiler, so
  // only its front half shows.
  return {Solid("M66 42 L61 20 H83 L78 42 Z", kSlate),
          Solid(Rect({59, 14}, {26, 8}, 3), kGold),
          Solid(Rect({44, 29}, {12, 16}, 6), kGold),
          Solid(Circle({88, 52}, 6), kLemon),
          Solid(Rect({30, 38}, {58, 32}, 13), body, Flat(Row(Rect({55, 30}, {4, 50}), 2, {17, 0}), kLemon)),
          Solid(Rect({10, 22}, {30, 48}, 3), kTeal),
          Solid(Rect({17, 32}, {16, 16}, 4), kIce),
          Solid("M6 26 Q6 15 25 15 Q44 15 44 26 Z", body),
          Solid("M80 68 H86 L95 85 H80 Z", kGold),
          Solid(Rect({6, 66}, {80, 9}, 3), kDarkCocoa),
          Wheel({26, 75}, 15),
          Wheel({54, 80}, 10),
          Wheel({73, 81}, 9),
          Shine("M45 45 H51", 3.5f)};
}

Art Wagon(Colour body, const Art& load) {
  // The load must come first, so that the body and rim hide its lower part. The coupling runs from
  // x 4 to 100, beyond both ends of the body, to reach the next vehicle.
  return {load,
          Tube("M4 72 H100", kSlate, 4),
          Solid("M12 52 H88 L83 77 H17 Z", body, Stripes(kWhite.Alpha(0.3f), 7, 15)),
          Solid(Rect({8, 48}, {84, 8}, 4), body.Lighter(0.3f)),
          Wheel({31, 80}, 10),
          Wheel({69, 80}, 10)};
}

Art Shopfront() {
  return {Solid(Rect({14, 36}, {72, 54}, 4), kEggshell), Solid(Rect({22, 58}, {28, 20}, 3), kSky),
          Solid("M58 90 V64 Q58 57 68 57 Q78 57 78 64 V90 Z", kTeal),
          Solid("M18 12 H82 L94 38 C94 54 76 54 76 41 C76 54 59 54 59 41 C59 54 41 54 41 41 C41 54 24 54 24 41 "
                "C24 54 6 54 6 38 Z",
                kRaspberry, Flat("M31 10 H44 L41 39 V56 H24 V39 Z M56 10 H69 L76 39 V56 H59 V39 Z", kIcing))};
}

Art Barn() {
  return {Solid("M15 90 V48 L26 25 L50 13 L74 25 L85 48 V90 Z", kCherry, Stripes(kChocolate.Alpha(0.1f), 2, 10)),
          Tube("M11 50 L24 23 L50 11 L76 23 L89 50", kIcing, 7), Solid(Circle({50, 36}, 7), kLemon),
          Flat(Rect({33, 55}, {34, 33}), kCherry.Darker(0.25f)),
          Line("M33 88 V55 H67 V88 L33 55 M67 55 L33 88", kIcing, 4)};
}

Art Puff() {
  // The circles are joined before filling, so one gradient runs over the whole cloud instead of
  // starting again in each circle.
  const Path puff = Dots({{26, 60}, {76, 60}}, 18) + Dots({{42, 42}, {52, 58}}, 22) + Circle({66, 44}, 16);
  return Gradient(puff, kWhite, Rgb(0xF1F3FF));
}

}  // namespace pomvel::baker::ui

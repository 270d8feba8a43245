/*
 * Builds the plants, animals and yard pieces that the plots are dressed with, each from a few
 * simple solids. They stand on z = 0 around their own origin, apart from the bee, so a caller can
 * scale, turn and place them freely. Small helpers supply trunks, legs and clumps. Repetition
 * comes from two calls: Row spreads copies evenly about the current place, and Around spaces them
 * in a circle about the z axis, which is why a part is moved off the axis first.
 */
#include "tools/baker/world/models/props.h"

#include "tools/baker/world/models/paints.h"

namespace pomvel::baker {
namespace {

using namespace paint;

Model Trunk(float height) { return Lathe({{.2, 0}, {.13, .15}, {.1, height}}, kCocoa); }

// The first Row makes a pair along x and the second doubles it along y. An apart of {.44, .22}
// puts the four legs at x ±.22 and y ±.11.
Model Legs(vec2 apart, float height, Colour colour) {
  return Cylinder(.05, height, colour).Row(2, {apart.x, 0, 0}).Row(2, {0, apart.y, 0});
}

// Five balls in a ring with a larger one on top. RoundTree uses the clump as a crown and Sheep
// squashes it into a fleece.
Model Lumps(const Material& material) {
  return {Ball(.52, material).At(.42, 0).Around(5), Ball(.62, material).Up(.42)};
}

}  // namespace

Model RoundTree(const Material& leaves) { return {Trunk(1), Lumps(leaves).Up(1.25)}; }

// The fruit lies at the crown's surface. The crown is .8 wide at its middle, z 1.3, so fruit
// centred at .77 and 1.28 is half sunk and half visible. Resizing the crown means moving both
// rings.
Model FruitTree(Colour leaves, Colour fruit) {
  return {Trunk(.8), Ball(.8, leaves).Scaled(1, 1, .9).Up(1.3), Ball(.13, fruit).At(.77, 0, 1.28).Around(7),
          Ball(.13, fruit).At(.5, .15, 1.8).Around(5)};
}

Model Poplar(Colour leaves) {
  return {Trunk(.6),
          Lathe({{0, .4}, {.3, .46}, {.5, .68}, {.58, 1}, {.54, 1.45}, {.4, 1.95}, {.22, 2.35}, {.1, 2.5}, {0, 2.54}},
                leaves)};
}

// Each cone begins below the tip of the one beneath: the first ends at 1.45 and the second starts
// at .95. This hides the joins, and the lighter shades keep the layers apart.
Model Fir(Colour needles) {
  return {Trunk(.5), Cone(.85, 1.1, needles).Up(.35), Cone(.66, 1, needles.Lighter(.06)).Up(.95),
          Cone(.45, .9, needles.Lighter(.12)).Up(1.55)};
}

Model Bush(const Material& leaves) {
  return {Ball(.36, leaves).Up(.25), Ball(.26, leaves).At(.32, .2, .17), Ball(.24, leaves).At(-.2, -.3, .15)};
}

Model Flowers(Colour petals) {
  // The head is tilted by Rolled before Up lifts it, so it tips about its own centre. In the
  // opposite order it would swing away from the stalk.
  const Model flower{
      Cylinder(.025, .25, kLeaf),
      Model{Ball(.08, petals).At(.1, 0).Around(5), Ball(.07, kHoney).Up(.04)}.Rolled(30).Turned(45).Up(.28)};
  return {flower.At(-.3, -.2), flower.Scaled(1.2).At(.05, .25), flower.Scaled(.9).At(.35, -.15)};
}

Model Toadstools(Colour cap) {
  const Model toadstool{Cylinder(.12, .35, kVanilla), Dome(.36, .3, Dots(cap, kIcing, .22)).Up(.32)};
  return {toadstool, toadstool.Scaled(.6).At(.45, .05)};
}

Model Gumdrops(Colour large, Colour small) {
  return {Dome(.42, .7, Dots(large, large.Lighter(.5), .12)),
          Dome(.28, .45, Dots(small, small.Lighter(.5), .12)).At(.58, .05)};
}

Model Rocks(Colour colour) {
  return {Taper({.8, .7, .45}, {.5, .4}, colour).Turned(15),
          Taper({.45, .4, .25}, {.28, .22}, colour).Turned(-25).At(.55, -.3)};
}

Model Pumpkin() { return {Ball(.17, kOrange).At(.1, 0, .16).Around(6), Cylinder(.035, .12, kPine).Up(.3)}; }

Model Sheaf() {
  return {Cylinder(.04, .3, kHoney).At(.09, 0).Around(3),
          Ball(.08, kButter).Scaled(1, 1, 2.4).At(.13, 0, .42).Around(3)};
}

// A cane leans by 6 degrees towards positive x and is moved out the same way before Around, so the
// three spread outwards from a common foot.
Model Canes() {
  return Model{Cylinder(.05, .85, Bands(kPistachio, kLeaf, .3)),
               Ball(.2, kLeaf).Scaled(1, .3, .2).Pitched(-35).At(.13, 0, .9)}
      .Pitched(6)
      .At(.08, 0)
      .Around(3);
}

// A drip leans inwards by 18 degrees to lie along the pudding's wall, which slopes by about 19.
Model Pudding(const Material& pudding, Colour sauce) {
  const Model drip = Ball(.2, sauce).Scaled(.55, 1.1, 1.5).Pitched(-18).At(.84, 0, .88);
  // The second ring reuses the drips already in place, so scaling z by .6 also lowers their centre
  // from .88 to .53, and Up brings it back to .93. Seven drips are 51 degrees apart, so a turn of
  // 25 puts the short ones between the long ones.
  return {Lathe({{1.2, 0}, {1.12, .25}, {.86, 1}}, pudding), Dome(.9, .25, sauce).Up(.98), drip.Around(7),
          drip.Scaled(1.02, 1, .6).Up(.4).Around(7).Turned(25)};
}

// The hen looks along positive x: Pitched(90) lays the beak cone that way, and -45 points the tail
// up and back. Cow and Sheep face the same way, so callers choose a direction with Turned.
Model Hen() {
  return {Ball(.16, kIcing).Scaled(1.2, 1, 1).Up(.19), Ball(.1, kIcing).At(.14, 0, .37),
          Ball(.055, kCherry).At(.14, 0, .48), Cone(.045, .1, kHoney).Pitched(90).At(.22, 0, .36),
          Cone(.09, .2, kIcing).Pitched(-45).At(-.12, 0, .24)};
}

Model Cow() {
  return {Legs({.44, .22}, .25, kIcing), Ball(.24, Dots(kIcing, kIron, .34)).Scaled(1.65, 1, 1).Up(.42),
          Ball(.17, kIcing).At(.42, 0, .6), Ball(.12, kPink).At(.55, 0, .54),
          Ball(.06, kIron).Row(2, {0, .34, 0}).At(.38, 0, .7)};
}

Model Sheep() {
  return {Legs({.3, .2}, .2, kIron), Lumps(kIcing).Scaled(.38, .3, .3).Up(.32), Ball(.13, kIron).At(.38, 0, .42)};
}

Model Bee() {
  return Model{Ball(.12, Bands(kButter, kIron, .15)).Scaled(1, 1, 1.4).Pitched(90),
               Ball(.08, kIcing).Row(2, {.12, 0, 0}).Up(.16)}
      .Turned(45);
}

// The hair's radius of .115 is a little more than the head's .11, so it covers the crown of the
// head and is not lost inside it.
Model Person(Colour coat) {
  return {Dome(.14, .42, coat), Ball(.11, Rgb(0xFFCFA6)).Up(.48), Dome(.115, .1, kCocoa).Up(.52)};
}

// The length must be at least .42, since a shorter one gives no gaps to divide by.
Model Fence(float length, Colour colour) {
  // Rounding down keeps the posts at least .42 apart while the last one still lands on the end. A
  // length of 3 gives 7 gaps, so 8 posts stand about .43 apart.
  const int gaps = int(length / .42f);
  const Model post{Box({.11, .08, .4}, colour), Taper({.11, .08, .08}, {.01, .08}, colour).Up(.4)};
  return {post.Row(gaps + 1, {length / gaps, 0, 0}), Box({length, .05, .07}, colour).Row(2, {0, 0, .17}).Up(.2)};
}

// The bed is one spacing per plant plus a margin of .15, and its thickness of .07 is the height at
// which the plants start. Both Rows are centred, so the plants stay in the middle of the bed.
Model Field(glm::ivec2 plants, float spacing, const Model& plant) {
  return {Slab({vec2(plants) * spacing + .15f, .07}, .2, Bands(kSoil, kSoil.Darker(.1), spacing)),
          plant.Row(plants.x, {spacing, 0, 0}).Row(plants.y, {0, spacing, 0}).Up(.07)};
}

// The goods are shrunk to .32 and set out two by two. The shifts around the first Row cancel its
// offset, which leaves copies at x ±.14 and y ±.14. They start at .26, just under the rim at .3.
Model Crate(const Model& goods) {
  return {Box({.62, .62, .3}, Planks(kBiscuit)),
          goods.Scaled(.32).At(.14, .14).Row(2, {-.28, 0, 0}).At(-.14, -.14).Row(2, {0, .28, 0}).Up(.26)};
}

Model Barrel() {
  return {Lathe({{.2, 0}, {.26, .18}, {.26, .38}, {.2, .56}, {0, .56}}, Planks(kGinger)),
          Torus(.25, .025, kIron).Row(2, {0, 0, .26}).Up(.28)};
}

Model Sacks() {
  // The cone is upside down, with its point inside the ball and its wide end up, which makes the
  // gathered neck.
  const Model sack{Ball(.24, kVanilla).Scaled(1, 1, 1.15).Up(.22), Cone(.12, .16, kVanilla).Rolled(180).Up(.6)};
  return {sack, sack.At(.42, .1), sack.Scaled(.85).At(.22, -.32)};
}

Model HayBale() { return Model{Disc(.34, .55, Bands(kButter, kHoney, .16))}.Up(.34); }

Model Parasol(Colour colour) {
  return {Cylinder(.03, .95, kIcing), Cylinder(.28, .05, kIcing).Up(.35),
          Cylinder(.11, .22, colour).At(.42, 0).Around(3), Dome(.55, .3, Stripes(colour, kIcing, .6)).Up(.88)};
}

Model Lamp() {
  return {Cylinder(.1, .12, kIron), Cylinder(.045, 1.05, Spiral(kCherry, kIcing, .24)), Ball(.14, kButter).Up(1.15)};
}

Model Bench() {
  return {Legs({.6, .15}, .2, kIron), Box({.8, .28, .06}, kCaramel).Up(.2),
          Box({.8, .05, .22}, kCaramel).At(0, .14, .3)};
}

Model Flag(Colour colour) {
  return {Cylinder(.03, .75, kIcing), Prism({{0, .4}, {.55, .56}, {0, .72}}, .04, colour).Turned(-45)};
}

Model Balloons() {
  // The string runs from the origin to the same place that the balloon is moved to, so the three
  // strings meet at one point on the ground.
  const auto balloon = [](vec3 place, Colour colour) {
    return Model{Rod(vec3(0), place, .012, kIcing), Ball(.2, colour).Scaled(1, 1, 1.15).At(place.x, place.y, place.z)};
  };
  return {balloon({-.18, -.15, 1.2}, kCherry), balloon({.2, .12, 1.3}, kBlue), balloon({0, 0, 1.58}, kButter)};
}

Model Fountain(Colour water) {
  return {Cylinder(.6, .2, water), Torus(.6, .11, kIcing).Up(.17), Cylinder(.09, .95, kIcing),
          Dome(.38, .4, water).Up(.35), Dome(.22, .3, water).Up(.75)};
}

Model Sailboat(Colour sail) {
  return {Lathe({{.6, 0}, {.85, .15}, {1, .4}, {0, .4}}, kCherry).Scaled(1.1, .45, 1),
          Cylinder(.9, .02, Planks(kBiscuit)).Scaled(1.1, .42, 1).Up(.4),
          Flag(kCherry).Up(1.7),
          Cylinder(.04, 1.8, kIcing),
          Prism({{.06, .6}, {1, .6}, {.06, 2}}, .04, Bands(sail, kIcing, .5)).Turned(90),
          Prism({{.06, .6}, {.8, .6}, {.06, 1.7}}, .04, kIcing).Turned(-90)};
}

}  // namespace pomvel::baker

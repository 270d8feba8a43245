/*
 * Builds the sweets, small models near unit size that the trades scale up as signs or down as
 * goods in a crate. Those with a front are built looking along negative y and passed to Facing
 * last, so the details can be placed by plain left and right. Sweets such as the egg and the cake
 * look much the same from around and skip that step. Flat ones are made lying down, then stood up
 * with Rolled and raised to the ground. Swirl, Tier, Ovoid and Drop are shapes shared by several
 * sweets.
 */
#include "tools/baker/world/models/sweets.h"

#include <cmath>

#include "tools/baker/world/models/paints.h"

namespace pomvel::baker::sweets {
namespace {

using namespace paint;

/// Turns a model's front to the viewer.
Model Facing(const Model& model) { return model.Turned(45); }

// The profile lists radius and height from bottom to top. It begins and ends at radius 0, which
// closes the shape, and it is exactly 1 high, so a z scale is also the final height.
Model Ovoid(const Material& material) {
  return Lathe(
      {{0, 0}, {.16, .03}, {.3, .13}, {.38, .28}, {.4, .43}, {.37, .6}, {.29, .79}, {.19, .92}, {.1, .98}, {0, 1}},
      material);
}

// Also 1 high, but it narrows sooner than Ovoid and ends in more of a point. The strawberry and
// the hazelnut turn it upside down.
Model Drop(const Material& material) {
  return Lathe({{0, 0}, {.18, .03}, {.33, .13}, {.41, .28}, {.41, .44}, {.33, .63}, {.2, .83}, {.09, .96}, {0, 1}},
               material);
}

// The number of beads grows with the radius to keep their spacing near .17. A radius of .52 gives
// 18.72, cut to 18, and .22 gives 7. The cream band is .015 wider than the sponge so that it
// shows.
Model Tier(float radius, float height, const Material& sponge, Colour cream) {
  return {Cylinder(radius, height, sponge), Cylinder(radius + .015f, .05, cream).Up(height - .04f),
          Ball(.06, cream).At(radius - .02f, 0, height - .04f).Around(int(radius * 36))};
}

Model Eyes(float apart, Colour colour) { return Ball(.035, colour).Row(2, {apart, 0, 0}); }

}  // namespace

// The layers overlap up to a tip at .83. Sweets that put something on top work from that height:
// the cupcake's cherry is at 1.06, which is .4 plus .83 times .8.
Model Swirl(const Material& cream) {
  return {Torus(.32, .18, cream).Up(.14), Torus(.2, .16, cream).Up(.34), Ball(.19, cream).Up(.52),
          Cone(.13, .2, cream).Up(.63)};
}

Model Egg() { return Ovoid(kIcing); }

// Row is centred in height too, so the four layers lie at .12, .26, .4 and .54. The lowest then
// rests on the plate, whose top is .05. The small x step makes the stack lean a little.
Model Pancakes() {
  return {Cylinder(.62, .05, kIcing),
          Model{Torus(.44, .07, kBiscuit), Cylinder(.44, .07, kBiscuit)}.Row(4, {.01, 0, .14}).Up(.33),
          Dome(.4, .07, kCaramel).Up(.6), Box({.22, .22, .12}, kButter).Up(.65)};
}

Model Cupcake() {
  return {Lathe({{0, 0}, {.3, 0}, {.44, .42}, {0, .42}}, Stripes(kTeal, kSpearmint, .2)),
          Swirl(Sprinkles(kPink, .13)).Scaled(1, 1, .8).Up(.4), Ball(.12, kCherry).Up(1.06)};
}

Model Churn() {
  return {Lathe({{0, 0}, {.33, 0}, {.33, .6}, {.2, .78}, {.2, .88}, {.26, .92}, {.26, .97}, {0, 1}}, kIcing),
          Cylinder(.34, .22, kBlue).Up(.24)};
}

Model Croissant() {
  Model rolls;
  // Up comes before Pitched, so each ball swings about the origin on an arc of radius .46, from
  // -81 to 81 degrees. The radius shrinks from .3 in the middle to .135 at the ends.
  for (int i = -3; i <= 3; ++i) {
    // A negative odd number leaves -1 here, which still counts as true, so the colours match on
    // both sides.
    rolls += Ball(.3f - .055f * std::abs(i), i % 2 ? kCaramel : kHoney).Scaled(.72, 1, 1).Up(.46).Pitched(i * 27.f);
  }
  return Facing(rolls.Rolled(25).Up(.1));
}

// The icing's tube is thinner than the dough's and raised by .06. It breaks through at the top and
// leaves the dough bare round the rim.
Model Doughnut() {
  return Facing(Model{Torus(.33, .2, kBiscuit), Torus(.33, .175, Sprinkles(kPink, .12)).Up(.06)}.Rolled(68).Up(.52));
}

Model Butter() { return {Slab({1.15, .75, .08}, .2, kSky), Slab({.85, .5, .42}, .06, kButter).Up(.08)}; }

// The ribs are laid in one direction, and the quarter turns of Around add the crossing ones.
// Turned(45) then sets the slab on its corner before Rolled stands it up.
Model Waffle() {
  return Facing(Model{Box({.9, .9, .12}, kCaramel), Box({1, .09, .2}, kBiscuit).Row(4, {0, .3, 0}).Around(4),
                      Swirl(kIcing).Scaled(.4).Up(.2)}
                    .Turned(45)
                    .Rolled(58)
                    .Up(.58));
}

Model Cake() {
  return {Cylinder(.62, .05, kIcing), Tier(.52, .5, Bands(kBiscuit, kPink, .22), kIcing).Up(.05),
          Strawberry().Scaled(.2).At(.33, 0, .56).Around(6), Swirl(kIcing).Scaled(.42).Up(.55)};
}

Model Beehive() {
  return {Torus(.33, .14, kHoney).Up(.13), Torus(.33, .14, kButter).Up(.34), Torus(.25, .14, kHoney).Up(.55),
          Dome(.28, .28, kButter).Up(.62), Facing(Disc(.11, .1, kDarkCocoa).At(0, -.44, .24))};
}

Model Pie() {
  return Facing(Model{Lathe({{0, 0}, {.42, 0}, {.55, .2}, {0, .2}}, kSteel), Cylinder(.5, .05, kHoney).Up(.2),
                      Box({.9, .08, .04}, kVanilla).Row(3, {0, .26, 0}).Around(4).Turned(45).Up(.25),
                      Ball(.09, kBiscuit).At(.52, 0, .25).Around(20)}
                    .Rolled(30)
                    .Up(.22));
}

// Each tier starts at the top of the one below: .32, then .62. The last ends at .9, so the cherry
// of radius .1 rests on it at 1.
Model WeddingCake() {
  return {Tier(.52, .32, kIcing, kPink), Tier(.37, .3, kIcing, kPink).Up(.32), Tier(.22, .28, kIcing, kPink).Up(.62),
          Ball(.1, kCherry).Up(1)};
}

Model SugarCubes() {
  const Model cube = Box(vec3(.46), Dots(kIcing, kSky.Lighter(.6), .1));
  return {cube.At(-.2, -.26), cube.Turned(12).At(.27, .2), cube.Turned(-20).Up(.46)};
}

Model Jelly(Colour colour) {
  const auto tier = [](float radius, Colour shade) {
    return Model{Cylinder(radius, .4, shade),
                 Model{Cylinder(.14, .28, shade), Ball(.14, shade).Up(.28)}.At(radius, 0).Around(int(radius * 26))};
  };
  return {Cylinder(.62, .05, kIcing), tier(.4, colour).Up(.05), tier(.24, colour.Lighter(.18)).Up(.38),
          Swirl(kIcing).Scaled(.32).Up(.78)};
}

Model Bonbon(Colour colour) {
  // The cone points inwards, with its tip at .26 inside the ball and its wide end out. Around(2)
  // makes the opposite twist.
  const Model twist = Cone(.24, .36, Stripes(colour, colour.Lighter(.4), .2)).Pitched(-90).At(.62, 0);
  return Facing(Model{Ball(.34, Spiral(colour, kIcing, .36)).Pitched(90), twist.Around(2)}.Pitched(-18).Up(.42));
}

// Drop is scaled to a height of .9 and turned over, which puts it below the ground, and Up(.9)
// brings its point back to 0. The leaves go on the broad end at .9.
Model Strawberry() {
  return {Drop(Dots(kCherry, kButter, .15)).Scaled(1.1, 1.1, .9).Rolled(180).Up(.9),
          Ball(.17, kLeaf).Scaled(1.1, .55, .3).At(.17, 0, .9).Around(5), Cylinder(.04, .16, kPine).Up(.9)};
}

// The label is .01 wider than the jar so that it shows, and the cloth lid overhangs both.
Model JamJar() {
  return {Lathe({{0, 0}, {.34, 0}, {.4, .07}, {.4, .62}, {.32, .74}, {0, .74}}, kBerry),
          Cylinder(.41, .26, kVanilla).Up(.2),
          Lathe({{.44, .68}, {.35, .82}, {.35, .9}, {0, .9}}, Checks(kCherry, kIcing, .24))};
}

Model Lollipop(Colour colour) {
  Model rings;
  // The radii are .33, .24, .15 and .06. The last is smaller than the tube's .065, so the ring
  // closes over the middle, and steps of .09 let the rings overlap without gaps.
  for (int i = 0; i < 4; ++i) rings += Torus(.33f - .09f * i, .065, i % 2 ? kIcing : colour);
  return {Cylinder(.04, .5, kIcing), Facing(rings.Rolled(80).Up(.8))};
}

Model Blueberries() {
  const Model berry{Ball(.28, kBlueberry), Torus(.07, .03, kIron).Up(.27).Rolled(25).Turned(45)};
  return {berry.At(.28, 0, .28).Around(3), berry.Up(.68)};
}

Model GummyBear(Colour colour) {
  return Facing({Ball(.3, colour).Scaled(1, .85, 1.15).Up(.36), Ball(.24, colour).Up(.83),
                 Ball(.1, colour).Row(2, {.38, 0, 0}).Up(1.02), Ball(.11, colour).Row(2, {.54, 0, 0}).At(0, -.12, .52),
                 Ball(.14, colour).Row(2, {.42, 0, 0}).At(0, -.18, .13), Ball(.1, colour.Lighter(.45)).At(0, -.2, .8),
                 Eyes(.2, kDarkCocoa).At(0, -.19, .93)});
}

// The hook is a chain of balls bent round a point .23 to the side of the shaft's top. At 0 degrees
// a ball sits on the shaft, at 90 it is at the highest point, and at 200 it has come down past
// level on the far side.
Model CandyCane() {
  Model cane = Cylinder(.09, .85, Spiral(kCherry, kIcing, .28));
  // Dividing by 3 first keeps the colour for three balls at a time, so the hook carries on the
  // stripes: 0 to 2 are icing and 3 to 5 cherry.
  for (int i = 0; i <= 20; ++i)
    cane += Ball(.09, i / 3 % 2 ? kCherry : kIcing).At(-.23, 0).Pitched(i * 10.f).At(.23, 0, .85);
  return Facing(cane.At(-.15, 0));
}

// Both stems end at the same point, (.05, 0, 1.05), and the leaf starts beside it.
Model Cherries() {
  return Facing({Ball(.28, kCherry).Row(2, {.56, 0, 0}).Up(.28), Rod({-.26, 0, .5}, {.05, 0, 1.05}, .03, kPine),
                 Rod({.26, 0, .5}, {.05, 0, 1.05}, .03, kPine), Ball(.2, kLeaf).Scaled(1, .3, .5).At(.24, 0, 1.05)});
}

Model JellyBeans() {
  const auto bean = [](Colour colour) { return Ball(.19, colour).Scaled(1.7, 1, 1); };
  return {bean(kOrange).At(0, -.3, .19), bean(kMint).Turned(80).At(.36, .08, .19),
          bean(kPlum).Turned(50).At(-.25, .15, .19), bean(kButter).Pitched(20).Turned(100).At(.15, .05, .5),
          bean(kBerry).Pitched(-35).Turned(30).At(-.1, -.08, .68)};
}

Model CandyFloss() {
  return {Cone(.14, .55, Spiral(kIcing, kBlue, .2)).Rolled(180).Up(.5), Ball(.23, kPink).At(.22, 0, .62).Around(6),
          Ball(.2, kBlush).At(.17, 0, .88).Around(5), Ball(.2, kPink).Up(1.03)};
}

// The profile has two bulges, .29 and .27, with a waist of .2 between them. Tilting swings the top
// towards positive x, and the shift of -.15 brings the nut back over its origin.
Model Peanut() {
  return Facing(Lathe({{0, 0},
                       {.15, .03},
                       {.26, .14},
                       {.29, .28},
                       {.26, .42},
                       {.2, .54},
                       {.24, .66},
                       {.27, .8},
                       {.24, .94},
                       {.14, 1.04},
                       {0, 1.07}},
                      Dots(kBiscuit, kCaramel, .13))
                    .Pitched(22)
                    .At(-.15, 0));
}

Model Hazelnut() {
  return Facing(Model{Drop(Stripes(kGinger, kGinger.Darker(.1), .2)).Scaled(1.1, 1.1, .95).Rolled(180).Up(.3),
                      Dome(.48, .3, Shingles(kVanilla.Darker(.05))).Up(-.02), Cylinder(.05, .42, kCocoa)}
                    .Pitched(22)
                    .Up(.62));
}

Model Almond() { return Facing(Drop(Stripes(kCaramel, kGinger, .16)).Scaled(.85, .5, 1.1).Pitched(15)); }

Model Pistachio() {
  // The shell half is flattened, leans outwards and is moved off the axis the same way. Around(2)
  // then opens a pair of halves about the nut.
  const Model shell = Ovoid(kVanilla).Scaled(.55, 1.05, 1).Pitched(20).At(.08, 0);
  return Facing({Ovoid(kPistachio).Scaled(.8, 1.08, .98), shell.Around(2)});
}

// Two by three tapered squares stand on the slab's top at .1. The block is modelled flat and then
// stood up by 68 degrees.
Model ChocolateBlock() {
  return Facing(Model{Box({.8, 1.05, .1}, kDarkCocoa),
                      Taper({.35, .3, .09}, {.25, .2}, kCocoa).Row(2, {.38, 0, 0}).Row(3, {0, .34, 0}).Up(.1)}
                    .Turned(-12)
                    .Rolled(68)
                    .Up(.55));
}

Model Nougat() {
  const Model piece{Box({.8, .45, .34}, Dots(kIcing, kCaramel, .2)), Box({.82, .47, .06}, kCocoa).Up(.34)};
  return {piece.Row(2, {0, .5, 0}), piece.Turned(80).Up(.4)};
}

// The ears are tilted before they are moved to the head, so they splay outwards from their roots.
// Eyes, nose and bell lie at negative y, the front before Facing.
Model Bunny() {
  return Facing({Ball(.3, kCocoa).Up(.3), Ball(.22, kCocoa).Up(.72),
                 Ball(.08, kCocoa).Scaled(1, .7, 3).Up(.2).Pitched(14).At(.07, 0, .85).Around(2),
                 Ball(.12, kCocoa).Row(2, {.36, 0, 0}).At(0, -.2, .1), Torus(.17, .05, kCherry).Up(.54),
                 Ball(.06, kGold).At(0, -.25, .5), Eyes(.18, kIcing).At(0, -.18, .81),
                 Ball(.035, kPink).At(0, -.22, .73)});
}

Model Truffle() {
  return {Lathe({{0, 0}, {.36, 0}, {.52, .32}, {0, .32}}, Stripes(kGold, kButter, .18)),
          Ball(.44, Spiral(kDarkCocoa, kCocoa, .3)).Up(.5), Ball(.1, kPistachio).Up(.96)};
}

// The wrapper is thicker than the filling but ends at .7, so the filling shows from there up to
// 1.15. The icing band at .68 hides the edge between them.
Model WrappedBar(const Material& wrapper, const Material& filling) {
  return Facing(Model{Slab({.44, .24, 1.15}, .08, filling), Slab({.5, .3, .7}, .08, wrapper),
                      Slab({.55, .34, .08}, .08, kIcing).Up(.68), Disc(.15, .04, kVanilla).At(0, -.16, .34)}
                    .Pitched(20)
                    .At(-.15, 0, .05));
}

Model IceBar() {
  return Facing(Model{Box({.14, .06, .35}, kBiscuit),
                      Vault({.24, .55, .88}, Dots(kCocoa, kBiscuit, .16)).Turned(90).Up(.3),
                      Box({.57, .26, .14}, kVanilla).Up(.3)}
                    .Pitched(12));
}

}  // namespace pomvel::baker::sweets

/*
 * Builds a second set of twelve trade models and returns them by land, with farmyard, cobbled and
 * tiled plots in that order within a row. The builders work alone and share no state. A typical
 * one sets a main building towards the back, puts a large sweet on or beside it as its sign, and
 * fills the front with small props. Sizes of neighbouring parts are tied together by plain
 * numbers, so a change to a wall height or a footprint has to be carried through to the roof, door
 * and sign by hand.
 */
#include "tools/baker/world/models/architecture.h"
#include "tools/baker/world/models/buildings.h"
#include "tools/baker/world/models/paints.h"
#include "tools/baker/world/models/props.h"
#include "tools/baker/world/models/sweets.h"

namespace pomvel::baker {
namespace {

using namespace paint;
using namespace sweets;

// Field takes the number of plants along x and y, then their spacing. Five by two at .6 gives ten
// clumps of cane on a bed of 3.15 by 1.35.
Model SugarFarm() {
  return OnFarmyard({
      Barn({1.9, 1.9, 1.1}, kBerry, kPlum).At(-1.1, .9),
      Silo(.5, 1.8, Bands(kIcing, kSky), kBlue).At(.55, 1.7),
      SugarCubes().Scaled(1.5).At(1.5, .5),
      Field({5, 2}, .6, Canes()).At(.5, -1.5),
      Sacks().At(-1.9, -1),
  });
}

Model JellyKitchen() {
  return OnCobbles({
      House({2.6, 1.9, 1.25}, kVanilla, kTeal).At(-.6, .6),
      Chimney(2.6, Bricks(kBrick)).At(1.25, 1.5),
      Jelly(kCherry).Scaled(1.7).At(1.3, -1.2),
      Vat(.45, kMint).At(-1.6, -1.5),
      Person(kIcing).At(-.5, -1.4),
  });
}

Model BonbonShop() {
  return OnTiles(kBlue, {
                            Shop({2.7, 2.2, 1.65}, kSky, kBlue, kBlush).At(-.4, .6),
                            Bonbon(kBerry).Scaled(2).At(-.4, .6, 1.8),
                            Parasol(kBerry).At(1.7, -1.6),
                            Gumdrops(kMint, kOrange).Scaled(.7).At(-1.9, -1.8),
                            Person(kCherry).At(-.4, -1.6),
                        });
}

// The big strawberry starts at .4 inside a tub .7 high, so its lower .3 is hidden. The field's
// plant is a small model of its own, a leafy ball with a fruit on one side, and Field repeats it
// whole.
Model StrawberryFarm() {
  return OnFarmyard({
      Barn({2, 2.1, 1.2}, kVanilla, kCherry).At(-1.1, .9),
      Model{Cylinder(.6, .7, Planks(kGinger)), Strawberry().Scaled(2).Up(.4)}.At(1.3, 1.2),
      Field({5, 2}, .72, {Ball(.25, kLeaf).Up(.1), Strawberry().Scaled(.36).At(.14, -.14, .1)}).At(.3, -1.4),
      Crate(Strawberry()).At(1.8, -.1),
  });
}

// The roof tops out at 1.9, which is 1.4 of wall and .5 of roof, and the jar stands just above at
// 1.95. The door's y of -.4 is the front face of the walls.
Model JamWorks() {
  return OnCobbles({
      Walls({3.2, 2, 1.4}, Bricks(kBlush.Darker(.08))).At(-.3, .6),
      HipRoof({3.2, 2, .5}, Shingles(kPine)).At(-.3, .6, 1.4),
      Door(kCherry).At(-.7, -.4),
      JamJar().Scaled(1.55).At(-.3, .6, 1.95),
      Chimney(2.7, Bricks(kBrick)).At(1.8, 1.6),
      Vat(.62, kCherry).At(1.4, -1.4),
      Crate(JamJar()).Row(2, {.72, 0, 0}).At(-1.4, -1.6),
  });
}

// The large lollipop starts at 1.5, below the shop's height of 1.7, so the foot of its stick is
// set into the building. The two small ones lie at equal and opposite offsets from it, .9 in x and
// .7 in y.
Model LollipopShop() {
  return OnTiles(kOrange, {
                              Shop({3.1, 2.4, 1.7}, kButter, kOrange, kIcing).At(-.3, .6),
                              Lollipop(kBerry).Scaled(2).At(-.3, .6, 1.5),
                              Lollipop(kBlue).Scaled(1.2).At(-1.2, -.1, 1.8),
                              Lollipop(kMint).Scaled(1.2).At(.6, 1.3, 1.8),
                              Parasol(kBlue).At(1.7, -1.7),
                              Balloons().At(-2, -1.6),
                              Person(kPlum).At(-.4, -1.7),
                          });
}

// The bushes are balls of radius .32 raised by .24, so their undersides dip into the soil. With a
// spacing of .75 they stay .11 apart.
Model BlueberryFarm() {
  return OnFarmyard({
      Barn({2, 2.3, 1.4}, kBlueberry.Lighter(.15), kLilac).At(-1.2, .8),
      Glasshouse({1.9, 1.6, 1.4}).At(1.1, 1.2),
      Blueberries().Scaled(1.45).At(1.5, -1.2),
      Field({3, 2}, .75, Ball(.32, Dots(kPine, kBlueberry.Lighter(.2), .22)).Up(.24)).At(-.9, -1.45),
      Silo(.45, 2.3, Bands(kIcing, kLilac), kBlueberry).At(.2, 1.9),
  });
}

// The roof takes the same width and depth as the walls and starts at their height of 1.45. All
// three must change together, along with the door, whose y of -.85 is .5 less half of 2.7.
Model GummyWorks() {
  return OnCobbles({
      Walls({3.4, 2.7, 1.45}, Bricks(kLilac.Darker(.05))).At(-.4, .5),
      SawRoof({3.4, 2.7}, kLilac, Shingles(kTeal)).At(-.4, .5, 1.45),
      Door(kOrange).At(-.8, -.85),
      Chimney(2.8, Bands(kIcing, kPlum, .8)).Row(2, {0, .9, 0}).At(1.8, 1.35),
      GummyBear(kOrange).Scaled(1.9).At(1.55, -1.5),
      GummyBear(kMint).Scaled(.8).At(.1, -1.8),
      GummyBear(kCherry).Scaled(.8).At(-1.7, -1.7),
  });
}

// The step of .7 in both x and y sets the two canes on a diagonal, at (-.45, .05) and (.25, .75).
// A cane is already turned by 45 degrees, so this diagonal is its own sideways direction and the
// hooks stand next to each other, not one behind the other.
Model CandyCaneShop() {
  return OnTiles(kMint, {
                            Shop({3, 2.5, 2.5}, kSpearmint, kCherry, kIcing).At(-.1, .5),
                            CandyCane().Scaled(1.5).Row(2, {.7, .7, 0}).At(-.1, .4, 2.5),
                            Turret(.42, 2, Spiral(kIcing, kCherry, .65), kMint).At(-1.85, -.45),
                            Parasol(kMint).At(1.8, -1.8),
                            Person(kBlue).At(.2, -1.8),
                            CandyCane().At(-1.9, -1.9),
                        });
}

// The lid is wider than the tank by .1 all round and its top is at 1.82. The cherries start at
// 1.8, so they touch it without a gap.
Model CherryOrchard() {
  // Scaled once here, so the three trees match. Each At below starts again from this unmoved tree.
  const Model tree = FruitTree(kLeaf, kCherry).Scaled(.72);
  return OnFarmyard({
      Barn({2.2, 2.3, 1.5}, kCherry, kPine).At(-1.1, .8),
      Model{Cylinder(.7, 1.7, Bands(kIcing, kBlush)), Cylinder(.8, .12, kGold).Up(1.7), Cherries().Scaled(1.6).Up(1.8)}
          .At(1.2, 1.3),
      tree.At(1.75, -.4),
      tree.At(1.5, -1.75),
      tree.At(.1, -1.7),
      Crate(Cherries()).Row(2, {0, .7, 0}).At(-1.8, -1.5),
  });
}

// The heap of beans starts at 2.3, just above the block's 2.2, and repeats its x.
Model JellyBeanWorks() {
  return OnCobbles({
      Block({3.3, 2.5, 2.2}, Bricks(kTeal), Rgb(0xFFE9F0)).At(-.4, .5),
      Door(kBerry).At(-.8, -.75),
      JellyBeans().Scaled(1.8).At(-.4, .4, 2.3),
      Chimney(3.1, Spiral(kIcing, kBerry, .9)).Row(2, {0, .8, 0}).At(1.8, 1.45),
      Silo(.5, 1.1, Sprinkles(kPlum), kSteel).At(1.6, -1.5),
      Vat(.42, kOrange).At(.4, -1.75),
      Crate(JellyBeans()).At(-1.7, -1.8),
  });
}

// The floss starts at 2.4, under the shop's height of 2.5, so that the tip of its cone is buried
// in the roof. It is scaled less in z than sideways, which makes the cloud broad and low.
Model CandyFlossPalace() {
  const Model turret = Turret(.42, 2.2, kLilac, Spiral(kPink, kIcing, 1.3));
  return OnTiles(kPlum, {
                            Shop({3, 2.6, 2.5}, kLilac.Lighter(.4), kBlue, kSky).At(-.2, .3),
                            CandyFloss().Scaled(2, 2, 1.5).At(-.2, .3, 2.4),
                            turret.At(-1.9, -.75),
                            turret.At(1.3, 1.85),
                            Fountain(kPink).Scaled(.8).At(1.75, -1.75),
                            Balloons().At(-2, -1.9),
                            Person(kHoney).At(0, -1.9),
                        });
}

}  // namespace

// Callers find a model by position alone, so a new trade must keep its land's row and its plot's
// column.
std::array<Trades, kLands> OrchardTrades() {
  return {{{SugarFarm(), JellyKitchen(), BonbonShop()},
           {StrawberryFarm(), JamWorks(), LollipopShop()},
           {BlueberryFarm(), GummyWorks(), CandyCaneShop()},
           {CherryOrchard(), JellyBeanWorks(), CandyFlossPalace()}}};
}

}  // namespace pomvel::baker

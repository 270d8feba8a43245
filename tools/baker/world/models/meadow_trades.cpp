/*
 * Builds twelve trade models and returns them as a table with one row for each land. A builder
 * hands a list of parts to a plot function: farmyards hold the first column, cobbles the second
 * and tiles the third. Positions are measured from the middle of the plot, with x and y on the
 * ground and z up. Chained calls take effect from left to right, so a part is sized and turned
 * about its own origin before At moves it into place.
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

// The nest and its egg are grouped first, so one At moves both. Raising the ring by .2, its own
// tube radius, rests it on the ground.
Model HenFarm() {
  return OnFarmyard({
      Barn({2, 2, 1.15}, kCherry, kCocoa).At(-1, .7),
      Silo(.55, 1.9, Bands(kVanilla, kButter), kTeal).At(.75, 1.6),
      Model{Torus(.55, .2, Spiral(kButter, kHoney, .2)).Up(.2), Egg().Scaled(1.5)}.At(1.45, .2),
      Hen().Scaled(1.5).Turned(-30).At(-.3, -1.3),
      Hen().Scaled(1.5).Turned(-120).At(.7, -1.2),
      Hen().Scaled(1.3).Turned(20).At(-1.2, -1.5),
      Crate(Egg()).At(1.7, -1.6),
      Fence(3, kIcing).At(-.4, -2.2),
  });
}

// The oven is a dome of radius .75 with a vault for its mouth. The vault is .5 long and centred at
// .55, so it runs from .3 to .8 and sticks out .05 beyond the dome.
Model PancakeBakery() {
  return OnCobbles({
      House({2.6, 1.9, 1.25}, kVanilla, kOrange).At(-.6, .5),
      Chimney(2.6, Bricks(kBrick)).At(1.2, 1.5),
      Model{Dome(.75, .95, Bricks(kBrick)), Vault({.5, .6, .55}, kHoney).At(.55, 0)}.At(1.3, .7),
      Pancakes().Scaled(1.6).At(1.2, -1.3),
      Sacks().At(-1.9, -1.5),
      Person(kIcing).At(-.5, -1.4),
  });
}

// The cupcake repeats the shop's x and y, and its height of 1.8 goes with the shop's 1.65. Move or
// resize the two together.
Model CupcakeShop() {
  return OnTiles(kPink, {
                            Shop({2.7, 2.2, 1.65}, kBlush, kBerry, kVanilla).At(-.4, .6),
                            Cupcake().Scaled(1.5).At(-.4, .6, 1.8),
                            Parasol(kTeal).At(1.7, -1.6),
                            Bush(kLeaf).At(-1.9, -1.7),
                            Person(kBlue).At(-.6, -1.6),
                        });
}

// The green slab spans x from -1.1 to 2.1 and y from -2.1 to -.6. The fences stand .1 outside its
// front and right edges, so they must follow if it moves. The small churns are scaled before Row,
// which keeps their .45 spacing at full size.
Model Dairy() {
  return OnFarmyard({
      Barn({2.2, 2.2, 1.25}, kBlue, kIron.Lighter(.2)).At(-1, .8),
      Churn().Scaled(2.5).At(1.25, 1.3),
      Slab({3.2, 1.5, .03}, .4, kPistachio).At(.5, -1.35),
      Cow().Scaled(1.35).Turned(-20).At(-.3, -1.35),
      Cow().Scaled(1.35).Turned(-100).At(1.3, -.9),
      Churn().Scaled(.6).Row(2, {0, .45, 0}).At(-1.9, -1.4),
      Fence(3.2, kIcing).At(.5, -2.2),
      Fence(2, kIcing).Turned(90).At(2.2, -1.1),
  });
}

// Walls and roof are separate parts here, so they share x and y, and the roof starts at the wall
// height of 1.4. Its ridge comes to 1.95, and the croissant is set at 1.9 to sink in slightly. The
// door's y of -.4 is the front wall: .6 less half the depth of 2.
Model CroissantBakery() {
  return OnCobbles({
      Walls({3.2, 2, 1.4}, Bricks(kBiscuit)).At(-.3, .6),
      HipRoof({3.2, 2, .55}, Shingles(kBlue)).At(-.3, .6, 1.4),
      Door(kBlue).At(-.7, -.4),
      Croissant().Scaled(1.75).At(-.4, .5, 1.9),
      Chimney(2.7, Bricks(kBrick)).At(1.8, 1.6),
      Crate(Croissant()).Row(2, {.75, 0, 0}).At(1.3, -1.5),
      Sacks().At(-1.9, -1.4),
      Person(kIcing).At(-.2, -1.4),
  });
}

Model DoughnutShop() {
  return OnTiles(kTeal, {
                            Shop({3.1, 2.4, 1.7}, kSpearmint, kTeal, kCocoa).At(-.3, .6),
                            Doughnut().Scaled(1.85).At(-.3, .6, 1.8),
                            Parasol(kPink).At(1.7, -1.7),
                            Balloons().At(-2, -1.6),
                            Person(kOrange).At(-.4, -1.7),
                        });
}

// The barrels are .52 wide at the belly, so a step of .55 leaves a gap of .03 between them.
Model Creamery() {
  return OnFarmyard({
      Barn({2, 2.4, 1.35}, kHoney, kTeal).At(-1.2, .5),
      Windmill(2.1, Bands(kIcing, kVanilla, .7), kCherry).At(1.25, 1.3),
      Butter().Scaled(1.6).At(1.2, -1.3),
      Cow().Scaled(1.2).Turned(-60).At(-.6, -1.6),
      Barrel().Row(2, {0, .55, 0}).At(-1.9, -1.6),
  });
}

// Row spreads its copies evenly about the starting point, so the chimneys centred at y 1.35 with a
// step of .9 stand at .9 and 1.8.
Model WaffleWorks() {
  return OnCobbles({
      Walls({3.4, 2.7, 1.45}, Bricks(kBrick)).At(-.4, .5),
      SawRoof({3.4, 2.7}, kBrick, Grid(kBiscuit, kCaramel)).At(-.4, .5, 1.45),
      Door(kTeal).At(-.8, -.85),
      Chimney(2.8, Bands(kIcing, kCherry, .8)).Row(2, {0, .9, 0}).At(1.8, 1.35),
      Waffle().Scaled(1.55).At(1.5, -1.45),
      Sacks().At(-1.9, -1.6),
  });
}

// The shop's left wall is at x -1.6, while the turret reaches from -2.27 to -1.43, so it grows out
// of the wall.
Model CakeShop() {
  return OnTiles(kLilac, {
                             Shop({3, 2.5, 2.5}, kVanilla, kPlum, kPink).At(-.1, .5),
                             Cake().Scaled(1.7).At(-.1, .4, 2.65),
                             Turret(.42, 2, kBlush, Spiral(kPlum, kIcing, 1.3)).At(-1.85, -.45),
                             Parasol(kBerry).At(1.8, -1.8),
                             Person(kMint).At(.2, -1.8),
                             Lamp().At(-1.9, -1.9),
                         });
}

// A stand and its hive are joined before Row, which repeats the pair at x -.15, .8 and 1.75. The
// bees have no support: their z alone holds them in the air.
Model Apiary() {
  return OnFarmyard({
      Barn({1.9, 2.3, 1.45}, kTeal, kHoney).At(-1.25, .6),
      Beehive().Scaled(2.3, 2.3, 3).At(1.05, 1.1),
      Model{Box({.6, .6, .2}, kCocoa), Beehive().Scaled(.8).Up(.2)}.Row(3, {.95, 0, 0}).At(.8, -1.1),
      Flowers(kPink).Row(4, {1, 0, 0}).At(0, -1.95),
      Bee().Scaled(1.6).At(1.9, .1, 1.9),
      Bee().Scaled(1.4).At(.3, -.8, 1.7),
      Barrel().At(-1.8, -1.2),
  });
}

Model PieWorks() {
  return OnCobbles({
      Block({3.3, 2.5, 2.2}, Bricks(kCaramel), kVanilla).At(-.4, .5),
      Door(kTeal).At(-.8, -.75),
      Pie().Scaled(1.9).At(-.4, .4, 2.3),
      Chimney(3.1, Spiral(kIcing, kHoney, .9)).Row(2, {0, .8, 0}).At(1.8, 1.45),
      Vat(.62, kHoney).At(1.5, -1.5),
      Crate(Pie()).Row(2, {.7, 0, 0}).At(-1.4, -1.8),
  });
}

// The carpet ends at y -1.05, just short of the shop front at -1. Its thickness of .02 keeps it
// clear of the tiles.
Model WeddingCakePalace() {
  // Built once and placed twice below. At gives back a moved model, so this one stays at the
  // origin for the next use.
  const Model turret = Turret(.42, 2.2, kIcing, Spiral(kGold, kIcing, 1.3));
  return OnTiles(kGold, {
                            Shop({3, 2.6, 2.5}, kIcing, kBerry, kBlush).At(-.2, .3),
                            WeddingCake().Scaled(1.9, 1.9, 1.5).At(-.2, .3, 2.65),
                            turret.At(-1.9, -.75),
                            turret.At(1.3, 1.85),
                            Fountain(kSky).Scaled(.8).At(1.75, -1.75),
                            Box({.7, 1.3, .02}, kCherry).At(-1.28, -1.7),
                            Person(kPlum).At(0, -1.9),
                        });
}

}  // namespace

// The order is part of the result: the row is the land's index and the column is the kind of plot.
std::array<Trades, kLands> MeadowTrades() {
  return {{{HenFarm(), PancakeBakery(), CupcakeShop()},
           {Dairy(), CroissantBakery(), DoughnutShop()},
           {Creamery(), WaffleWorks(), CakeShop()},
           {Apiary(), PieWorks(), WeddingCakePalace()}}};
}

}  // namespace pomvel::baker

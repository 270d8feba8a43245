/*
 * Composes the twelve buildings of four lands, a producer, a refinery and a shop for each. Every
 * function lists parts with their positions on a plot five units square, so x and y stay within
 * 2.5 of the middle, and passes them to a plot helper that adds the ground and lifts them onto it.
 * Small things stand at negative y, in front of the main building. Heights and wall positions are
 * written out as numbers, so resizing a building means moving what is attached to it. HillTrades
 * gathers the results.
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

Model PeanutFarm() {
  return OnFarmyard({
      Barn({1.9, 1.9, 1.1}, kTeal, kCocoa).At(-1.1, .9),
      Silo(.5, 1.8, Bands(kVanilla, kBiscuit), kCherry).At(.5, 1.7),
      Peanut().Scaled(1.9).At(1.5, .4),
      Field({5, 2}, .6, Bush(kLeaf).Scaled(.55)).At(.5, -1.5),
      Sacks().At(-1.9, -1),
  });
}

Model ChocolateKitchen() {
  return OnCobbles({
      House({2.6, 1.9, 1.25}, kVanilla, kCocoa).At(-.6, .6),
      Chimney(2.6, Bricks(kBrick)).At(1.25, 1.5),
      ChocolateBlock().Scaled(1.7).At(1.4, -1.1),
      Vat(.48, kCocoa).At(-1.6, -1.5),
      Person(kIcing).At(-.5, -1.4),
  });
}

// The roof's top is at 1.65 + .16 = 1.81, and the bar's origin at 1.75 lies just inside the icing,
// which leaves no gap. The other shops place their signs in the same way.
Model PeanutBarShop() {
  return OnTiles(kCherry, {
                              Shop({2.7, 2.2, 1.65}, kVanilla, kCherry, kCaramel).At(-.4, .6),
                              WrappedBar(kCherry, Dots(kCocoa, kBiscuit, .16)).Scaled(1.7).At(-.4, .6, 1.75),
                              Parasol(kHoney).At(1.7, -1.6),
                              Pumpkin().Scaled(1.3).At(-1.9, -1.7),
                              Person(kTeal).At(-.5, -1.6),
                          });
}

Model HazelGrove() {
  const Model tree = FruitTree(kPistachio.Darker(.05), kGinger).Scaled(.72);
  return OnFarmyard({
      Barn({2, 2.1, 1.2}, kCherry, kPine).At(-1.1, .9),
      Model{Cylinder(.6, .8, Planks(kCocoa)), Hazelnut().Scaled(1.8).Up(.7)}.At(1.2, 1.3),
      tree.At(1.7, -.6),
      tree.At(.7, -1.7),
      Crate(Hazelnut()).Row(2, {.7, 0, 0}).At(-1.3, -1.6),
  });
}

// Walls and roof must share their length, depth and position, and the roof is raised by the walls'
// 1.4. It ends in a flat top at 2.0, where the nougat is set slightly in. The door's y is the
// front wall, .6 - 1 = -.4, and its x falls on the second of four windows, which it hides.
Model NougatWorks() {
  return OnCobbles({
      Walls({3.2, 2, 1.4}, Bricks(kGinger)).At(-.3, .6),
      HipRoof({3.2, 2, .5}, Shingles(kTeal)).At(-.3, .6, 1.4),
      Door(kTeal).At(-.7, -.4),
      Nougat().Scaled(1.45).At(-.3, .6, 1.95),
      Chimney(2.7, Bricks(kBrick)).At(1.8, 1.6),
      Vat(.62, kVanilla).At(1.4, -1.4),
      Sacks().At(-1.8, -1.5),
  });
}

Model WaferShop() {
  return OnTiles(kBlue, {
                            Shop({3.1, 2.4, 1.7}, Grid(kBiscuit, kCaramel), kBlue, kCocoa).At(-.3, .6),
                            WrappedBar(kBlue, Grid(kBiscuit, kCaramel, .12)).Scaled(1.8).At(-.3, .6, 1.8),
                            Parasol(kCherry).At(1.7, -1.7),
                            Balloons().At(-2, -1.6),
                            Person(kMint).At(-.4, -1.7),
                        });
}

// The trees are spread about the given point, so they stand at x = -1.55 and -.25.
Model AlmondGrove() {
  const Model tree = RoundTree(Dots(kBlush, kIcing, .25)).Scaled(.62);
  return OnFarmyard({
      Barn({2, 2.4, 1.35}, kIcing, kOrange).At(-1.2, .6),
      Windmill(2.1, Bricks(kCaramel), kTeal).At(1.25, 1.3),
      Almond().Scaled(1.6).At(1.6, -1.4),
      tree.Row(2, {1.3, 0, 0}).At(-.9, -1.75),
  });
}

// The saw roof takes the same length and depth as the walls and divides the 2.7 into three teeth.
// The door stands at the front wall, .5 - 1.35 = -.85.
Model BunnyWorks() {
  return OnCobbles({
      Walls({3.4, 2.7, 1.45}, Bricks(kBiscuit)).At(-.4, .5),
      SawRoof({3.4, 2.7}, kBiscuit, Shingles(kBerry)).At(-.4, .5, 1.45),
      Door(kCocoa).At(-.8, -.85),
      Chimney(2.8, Bands(kIcing, kCocoa, .8)).Row(2, {0, .9, 0}).At(1.8, 1.35),
      Bunny().Scaled(1.85).At(1.55, -1.5),
      Vat(.42, kCocoa).At(-1.7, -1.7),
      Bunny().Scaled(.7).At(.1, -1.8),
  });
}

// At 2.5 high the shop passes the limit of two storeys, so it gets the upper row of windows. The
// wafer column stands clear of its left wall, which is at x = -1.6.
Model IceBarShop() {
  return OnTiles(
      kTeal, {
                 Shop({3, 2.5, 2.5}, kSky.Lighter(.3), kTeal, kIcing).At(-.1, .5),
                 IceBar().Scaled(1.6).At(-.1, .4, 2.45),
                 Model{Cylinder(.42, 2, Grid(kBiscuit, kCaramel)), Swirl(kPink).Scaled(1.2).Up(1.95)}.At(-1.85, -.45),
                 Parasol(kPink).At(1.8, -1.8),
                 Person(kOrange).At(.2, -1.8),
                 Lamp().At(-1.9, -1.9),
             });
}

// The drum, its lid and the nut are grouped so that one move places all three. The lid's top is at
// 1.72, and the nut's origin just below it.
Model PistachioEstate() {
  const Model tree = FruitTree(kPine, kPistachio).Scaled(.72);
  return OnFarmyard({
      Barn({2.2, 2.3, 1.5}, kPistachio, kPlum).At(-1.1, .8),
      Model{Cylinder(.7, 1.6, Bands(kCocoa, kGinger)), Cylinder(.8, .12, kGold).Up(1.6),
            Pistachio().Scaled(1.6).Up(1.7)}
          .At(1.2, 1.3),
      tree.At(1.75, -.4),
      tree.At(1.5, -1.75),
      tree.At(.1, -1.7),
      Sacks().At(-1.9, -1.5),
  });
}

// At 2.2 high the walls carry two rows of windows. The icing ends at 2.36, and the truffle's
// origin is sunk slightly below that.
Model TruffleWorks() {
  return OnCobbles({
      Block({3.3, 2.5, 2.2}, Bricks(kCocoa), kVanilla).At(-.4, .5),
      Door(kGold).At(-.8, -.75),
      Truffle().Scaled(1.65).At(-.4, .4, 2.3),
      Chimney(3.1, Spiral(kGold, kCocoa, .9)).Row(2, {0, .8, 0}).At(1.8, 1.45),
      Fountain(kCocoa).Scaled(1.1).At(1.5, -1.55),
      Crate(Truffle()).Row(2, {.7, 0, 0}).At(-1.4, -1.8),
  });
}

// The turrets stand at two opposite corners, front left and back right. The red carpet is lined up
// with the shop's door, at .42 - 1.5 - .2 = -1.28, and must move if the shop's length or position
// changes.
Model GoldenBarPalace() {
  const Model turret = Turret(.42, 2.2, kVanilla, kGold);
  return OnTiles(kGold, {
                            Shop({3, 2.6, 2.5}, kPlum, kHoney, kDarkCocoa).At(-.2, .3),
                            WrappedBar(kGold, Grid(kCocoa, kDarkCocoa, .2)).Scaled(1.6).At(-.2, .3, 2.6),
                            turret.At(-1.9, -.75),
                            turret.At(1.3, 1.85),
                            Fountain(kHoney).Scaled(.8).At(1.75, -1.75),
                            Box({.7, 1.3, .02}, kCherry).At(-1.28, -1.7),
                            Person(kTeal).At(0, -1.9),
                        });
}

}  // namespace

std::array<Trades, kLands> HillTrades() {
  // Each row is one land, in the order of the fields of Trades: producer, refinery, shop. All
  // three have the same type, so a swapped pair would still compile.
  return {{{PeanutFarm(), ChocolateKitchen(), PeanutBarShop()},
           {HazelGrove(), NougatWorks(), WaferShop()},
           {AlmondGrove(), BunnyWorks(), IceBarShop()},
           {PistachioEstate(), TruffleWorks(), GoldenBarPalace()}}};
}

}  // namespace pomvel::baker

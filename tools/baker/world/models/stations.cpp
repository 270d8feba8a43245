/*
 * Builds the station for each land from one livery, along with a separate tunnel station. The four
 * ordinary stations are made as bare buildings and then passed to OnPlatform, which adds the base,
 * lamps, people and luggage, so the buildings must leave room for those. Wall, roof and accent
 * colours come from the livery and most other colours are fixed. The stations share Canopy, whose
 * back edge has to be put on the front wall of its building.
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

// The building is given in ground coordinates. It is lifted by .28 here, so its builder must not
// allow for the platform.
Model OnPlatform(const Model& building) {
  const Model life{
      Lamp().At(-2.5, -2.5),         Lamp().At(2.5, 2.5),
      Person(kCherry).At(-.9, -2.2), Person(kBlue).At(2.2, -1.2),
      Bench().At(.9, -2.1),          Model{Box({.55, .55, .5}, Planks(kBiscuit)), Barrel().At(-.1, .6)}.At(2.25, -2.3)};
  // The paving and the yellow slab both start at .22, but the paving is .01 thicker and .23
  // narrower on each side. It covers the middle and leaves the yellow as an edging.
  return {Slab({6, 6, .22}, .4, Bricks(kBrick)), Slab({6.06, 6.06, .05}, .4, kButter).Up(.22),
          Slab({5.6, 5.6, .06}, .25, Grid(kCream.Darker(.04), kStone, .7)).Up(.22), Model{life, building}.Up(.28)};
}

/// A platform roof on posts, in front of the plane y = 0.
Model Canopy(float length, Colour colour) {
  // The posts are as tall as the awning is high, 1.05. Their step is half the length less .1, so a
  // length of 3.3 puts them at -1.55, 0 and 1.55, just inside the ends.
  return {Awning(length, colour).Scaled(1, 1.5, 1).Up(1.05),
          Cylinder(.05, 1.05, kIcing).Row(3, {length / 2 - .1f, 0, 0}).At(0, -.75)};
}

Model WaterTower(Colour roof) {
  return {Cylinder(.06, 1.2, kCocoa).At(.36, .36).Around(4), Cylinder(.6, .8, Planks(kGinger)).Up(1.2),
          Cone(.72, .5, Shingles(roof)).Up(2)};
}

// The canopy's y of -.6 is the house front: .4 less half the depth of 2.
Model Halt(const Livery& livery) {
  return {
      House({3.3, 2, 1.5}, Planks(livery.wall), livery.roof).At(-.6, .4),
      Canopy(3.3, livery.accent).At(-.6, -.6),
      ClockTower(1.3, livery.wall, livery.roof).Scaled(.9).At(-.6, .3, 2),
      WaterTower(livery.roof).At(1.95, 1.1),
  };
}

Model TownStation(const Livery& livery) {
  return {
      House({3.4, 2.3, 1.6}, Bricks(livery.wall.Darker(.08)), livery.roof).At(.5, .5),
      Canopy(3.4, livery.accent).At(.5, -.65),
      ClockTower(2.7, livery.wall, livery.roof).Scaled(1.15).At(-1.75, -.2),
      Door(livery.accent).At(-1.75, -.78),
      Flag(livery.accent).At(1.9, .5, 2.7),
  };
}

// The canopy is turned to face positive x and placed on the right wing's outer wall at 2.4. Scaled
// comes last, so it also draws the canopy in to 2.28, and its back edge runs into the wing.
Model CityStation(const Livery& livery) {
  // The wing's roof starts at the wall height of 2.1 and ends at 2.8, where the flag stands.
  const Model wing{Walls({1.3, 2.4, 2.1}, livery.wall), HipRoof({1.3, 2.4, .7}, Shingles(livery.roof)).Up(2.1),
                   Flag(livery.accent).Up(2.8)};
  return {
      Glasshouse({2.9, 2.3, 2.5}).Turned(-90).At(0, .3),
      wing.Row(2, {3.5, 0, 0}).At(0, .5),
      Clock(.45).At(0, -1.2, 1.75),
      Canopy(2.4, livery.accent).Turned(90).At(2.4, .5).Scaled(.95, 1, 1),
  };
}

// The turrets cover the two front corners and the back right one. Their x of ±1.95 is half the
// block's width of 3.9.
Model GrandStation(const Livery& livery) {
  const Model turret = Turret(.48, 2.3, livery.wall, Spiral(livery.roof, kIcing, 1.3));
  return {
      Block({3.9, 2.9, 2.1}, livery.wall, livery.roof).At(0, .4),
      Model{Cylinder(1.1, .4, kIcing), Dome(1.1, 1.1, Stripes(kGold, kButter, .6)).Up(.4), Flag(livery.accent).Up(1.4)}
          .At(0, .4, 2.2),
      turret.Row(2, {3.9, 0, 0}).At(0, -1),
      turret.At(1.95, 1.8),
      Canopy(2.9, livery.accent).At(0, -1.05),
      Model{Vault({.3, 1.2, 1.1}, kIcing).Turned(90), Clock(.44).At(0, -.15, .55)}.At(0, -1.05, 1.7),
  };
}

}  // namespace

// The order is the land's index, from the plain halt to the grand station. The livery is the same
// for all four.
std::array<Model, kLands> Stations(const Livery& livery) {
  return {OnPlatform(Halt(livery)), OnPlatform(TownStation(livery)), OnPlatform(CityStation(livery)),
          OnPlatform(GrandStation(livery))};
}

Model TunnelStation(const Livery& livery) {
  // The tunnel mouth is a dark solid, not a hole. It is .04 longer than the stone arch and so
  // shows by .02 at either end.
  const Model portal{Vault({1.6, 2, 1.9}, Bricks(kStone.Darker(.08))), Vault({1.64, 1.3, 1.5}, kIron.Darker(.4))};
  // Built along x and turned by 90 degrees below, like the portal, so the rails run into its
  // mouth.
  const Model track{Box({.22, 1.1, .05}, kCocoa).Row(4, {.5, 0, 0}), Box({2.1, .09, .1}, kSteel).Row(2, {0, .64, 0})};
  return OnCobbles({
      Pudding(kBiscuit, livery.roof).Scaled(1.6, 1.5, 2).At(-.3, .6),
      Swirl(kIcing).Scaled(1.2).At(-.3, .6, 2.35),
      Ball(.22, kCherry).At(-.3, .6, 3.35),
      portal.Turned(90).At(-.3, -.5),
      track.Turned(90).At(-.3, -1.4),
      Model{Cylinder(.06, 1.7, Bands(kIcing, kCherry)), Slab({.34, .2, .7}, .08, kIron).Up(1.3),
            Ball(.11, kMint).At(0, -.1, 1.8), Ball(.11, kCherry).At(0, -.1, 1.5)}
          .At(1.1, -1.9),
      House({1.3, 1.3, 1.1}, livery.wall, livery.accent).Scaled(.8).At(1.75, -.6),
      Lamp().At(-1.8, -1.9),
  });
}

}  // namespace pomvel::baker

/*
 * Builds a train as one model: an engine in front, a wagon behind and, if asked, goods heaped in
 * the wagon. A table gives each era its engine builder, its lengths and its colours, and Train
 * picks the row and couples the two vehicles by those lengths. Parts are modelled heading along x
 * with their bases measured from the ground, and the turn to the heading comes last. The load is
 * the exception: it is turned back beforehand, so that the final turn leaves it facing the viewer.
 */
#include "tools/baker/world/models/trains.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "tools/baker/world/models/paints.h"
#include "tools/baker/world/models/props.h"

namespace pomvel::baker {
namespace {

using namespace paint;

// Height of the floor that engines and wagons are built on. Chassis tops end here, so bodies and
// loads are lifted by it.
constexpr float kDeck = 0.36f;
constexpr float kWidth = 0.86f;

// The first Row makes the pair on one axle, the second repeats that pair along x. The lift follows
// the radius, so that large and small wheels under one engine run at the same level.
Model Wheels(int axles, float spacing, float radius, Colour colour) {
  return Model{Disc(radius, .1, colour), Disc(radius * .4f, .14, kVanilla)}
      .Row(2, {0, kWidth - .04f, 0})
      .Row(axles, {spacing, 0, 0})
      .Up(radius + .04f);
}

Model Chassis(float length) { return Box({length, kWidth - .12f, .14}, kIron).Up(kDeck - .14f); }

/// A cylinder that runs along x from the origin.
Model Boiler(float radius, float length, const Material& material) {
  return Cylinder(radius, length, material).Pitched(90);
}

// The windows are two boxes pushed through the walls. One is shorter but .03 wider than the cab
// and shows only at the sides; the other is narrower but .03 longer and shows only at the ends.
Model Cab(float length, Colour wall, Colour roof) {
  return {Box({length, kWidth - .06f, .78}, wall), Box({length - .18f, kWidth - .03f, .26}, kSky).Up(.43),
          Box({length + .03f, kWidth - .26f, .26}, kSky).Up(.43),
          Vault({length + .16f, kWidth + .08f, .17}, roof).Up(.78)};
}

/// A flat car with a lever for its driver to pump.
Model Cart() {
  return {Wheels(2, .48, .19, kCocoa),
          Box({.95, kWidth, .1}, Planks(kBiscuit)).Up(kDeck - .04f),
          Taper({.3, .3, .4}, {.1, .2}, kIron).At(.22, 0, kDeck),
          Rod({-.05, 0, .72}, {.5, 0, .92}, .04, kCherry),
          Rod({.5, -.25, .92}, {.5, .25, .92}, .04, kCherry),
          Model{Person(kTeal), Cylinder(.11, .08, kTeal).Up(.56), Box({.14, .16, .02}, kIron).At(.12, 0, .55)}
              .Scaled(1.45)
              .At(-.22, 0, kDeck)};
}

// The boiler starts at x = -.25 and is .85 long, so its front is at .6, where the dome closes it.
// Changing one of these means moving the others.
Model SteamEngine() {
  return {Chassis(1.5),
          Wheels(1, 0, .29, kCherry).At(-.42, 0),
          Wheels(2, .42, .19, kCherry).At(.33, 0),
          Boiler(.31, .85, kBlue).At(-.25, 0, .66),
          Boiler(.325, .06, kGold).Row(2, {.4, 0, 0}).At(.15, 0, .66),
          Dome(.31, .14, kIron).Pitched(90).At(.6, 0, .66),
          Ball(.09, kButter).At(.74, 0, .68),
          Cab(.55, kBlue, kCherry).At(-.46, 0, kDeck),
          Lathe({{.1, 0}, {.1, .2}, {.2, .42}, {.16, .48}, {0, .48}}, kIron).At(.42, 0, .9),
          Dome(.12, .2, kGold).At(.05, 0, .94),
          Taper({.3, .8, .26}, {.06, .6}, kCherry).At(.76, 0, .1),
          Ball(.15, kIcing).At(.36, 0, 1.53),
          Ball(.2, kIcing).At(.1, 0, 1.68)};
}

// The butter band is .02 longer and wider than the plum body, so it stands out by .01 all round
// instead of sharing its surface.
Model Diesel() {
  return {Chassis(1.6),
          Wheels(3, .5, .17, kIron),
          Slab({1.6, kWidth, .1}, .1, kButter).Up(kDeck),
          Slab({1.5, .66, .52}, .12, kPlum).Up(kDeck),
          Slab({1.52, .68, .09}, .12, kButter).Up(kDeck + .28f),
          Cab(.6, kPlum, kVanilla).At(-.3, 0, kDeck + .05f),
          Cylinder(.14, .05, kIron).Row(2, {.33, 0, 0}).At(.38, 0, kDeck + .52f),
          Ball(.08, kIcing).Row(2, {0, .32, 0}).At(.75, 0, .8),
          Box({.1, kWidth, .2}, Stripes(kButter, kIron, .24)).At(.82, 0, .16)};
}

Model Express() {
  // A straight vault with a dome stretched 2.5 times along x as its nose. Both take the same width
  // and height, so their outlines meet.
  const auto hull = [](float width, float height, Colour colour) {
    return Model{Vault({.75, width, height}, colour).At(-.42, 0),
                 Dome(width / 2, height, colour).Scaled(2.5, 1, 1).At(-.08, 0)};
  };
  return {Wheels(3, .45, .13, kIron).At(-.1, 0),
          hull(kWidth, .85, kIcing).Up(.24),
          Slab({1, kWidth + .06f, .3}, .1, kOrange).At(-.33, 0, .2),
          Dome(.46, .36, kOrange).Scaled(2.5, 1, 1).At(-.08, 0, .2),
          Ball(.3, kBlueberry).Scaled(1.5, 1, .75).At(.28, 0, .8),
          Box({.2, kWidth, .17}, kBlueberry).Row(2, {.28, 0, 0}).At(-.45, 0, .62),
          Taper({.6, .08, .22}, {.25, .06}, kOrange).At(-.45, 0, 1.06)};
}

struct Era {
  Model (*engine)();
  // The lengths place the vehicles against each other and must fit what the engine builder and
  // Wagon really draw; a wrong one opens a gap or makes them overlap.
  float engineLength, wagonLength, wagonHeight;
  Colour wheels, rim;
};

// In the order of the eras: era 1 is at index 0.
constexpr Era kEras[] = {
    {Cart, .95, 1.05, .3, kCocoa, kBiscuit},
    {SteamEngine, 1.55, 1.3, .32, kCherry, kGold},
    {Diesel, 1.6, 1.35, .36, kIron, kVanilla},
    {Express, 1.6, 1.4, .38, kIron, kIcing},
};

/// How a load of one to four pieces is laid out in a wagon: their size, and their places on its floor as fractions of
/// its length and of its inside width.
struct Stowage {
  float scale;
  std::vector<vec2> places;
};

// Indexed by the number of pieces less one. The more pieces there are, the smaller each is.
const Stowage kStowages[] = {
    {.95, {{0, 0}}},
    {.74, {{-.25, 0}, {.16, 0}}},
    {.64, {{-.25, -.2}, {.25, -.2}, {0, .25}}},
    {.55, {{-.24, -.22}, {.24, -.22}, {-.24, .22}, {.24, .22}}},
};

/// The pieces further from the viewer stand higher, as on a heap, so that those in front do not hide them.
Model Load(const Era& era, std::span<const Model> goods, float heading) {
  // Takes one to four goods; none would wrap the index below. kInside is the width left between
  // the walls, .7.
  constexpr float kInside = kWidth - .16f, kHeap = .3f;
  const Stowage& stowage = kStowages[goods.size() - 1];
  const float turn = glm::radians(heading);
  // Away from the viewer, in the wagon's own axes.
  const vec2 away = vec2(std::sin(turn) - std::cos(turn), std::sin(turn) + std::cos(turn)) / std::sqrt(2.f);
  // Fractions become units here: for two pieces in the steam wagon, 1.3 long, x = -.25 and .16
  // become -.325 and .208.
  std::vector<vec2> places;
  for (vec2 place : stowage.places) places.push_back(place * vec2(era.wagonLength, kInside));
  // The place closest to the viewer gets no lift and the others rise from there. At heading 0
  // those two pieces lie at .230 and -.147 along `away`, so the rear one rises .3 * .377 = .113.
  float nearest = 0;
  for (vec2 place : places) nearest = std::min(nearest, glm::dot(place, away));
  Model load;
  for (size_t i = 0; i < goods.size(); ++i) {
    load += goods[i]
                .Turned(-heading)
                .Scaled(stowage.scale)
                .At(places[i].x, places[i].y, kHeap * (glm::dot(places[i], away) - nearest));
  }
  // The goods rest at .6 of the wall height, so the walls hide their feet.
  return load.Up(kDeck + era.wagonHeight * .6f);
}

Model Wagon(const Era& era, Colour colour) {
  const float length = era.wagonLength, top = kDeck + era.wagonHeight;
  // Two walls along the wagon and two across. At a thickness of .08 their outer faces are flush
  // with the wagon's length and width; the rim, at .13, overhangs by .025.
  const auto walls = [&](float thickness, float height, Colour paint) {
    return Model{Box({length, thickness, height}, paint).Row(2, {0, kWidth - .08f, 0}),
                 Box({thickness, kWidth, height}, paint).Row(2, {length - .08f, 0, 0})};
  };
  return {Chassis(length + .2f), Wheels(2, length * .55f, .17, era.wheels),
          Box({length - .1f, kWidth - .1f, .05}, colour.Darker(.3)).Up(kDeck),
          walls(.08, era.wagonHeight, colour).Up(kDeck), walls(.13, .07, era.rim).Up(top - .03f)};
}

}  // namespace

Model Train(int eraLevel, const Freight& freight, bool loaded, float heading) {
  const Era& era = kEras[eraLevel - 1];
  constexpr float kCoupling = 0.1f;
  // The load joins the wagon before the wagon is moved, so it travels along with it.
  Model wagon = Wagon(era, freight.wagon);
  if (loaded) wagon += Load(era, std::span(freight.goods).first(eraLevel), heading);
  // Each vehicle is shifted by half of the other's length, which centres the whole. In era 2 the
  // engine is at .7 and the wagon at -.825: the train reaches from -1.475 to 1.475 with a gap of
  // .1 between them, which the longer wagon chassis bridges.
  return Model{era.engine().At((era.wagonLength + kCoupling) / 2, 0), wagon.At(-(era.engineLength + kCoupling) / 2, 0)}
      .Turned(heading);
}

}  // namespace pomvel::baker

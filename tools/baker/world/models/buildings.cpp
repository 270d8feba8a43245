/*
 * Sets finished buildings on square plots and puts together the common shop, whose parts are
 * placed from its size.
 */
#include "tools/baker/world/models/buildings.h"

#include "tools/baker/world/models/architecture.h"
#include "tools/baker/world/models/paints.h"

namespace pomvel::baker {
namespace {

using namespace paint;

Model OnPlot(const Material& surface, Colour kerb, const Model& building) {
  // The surface is smaller but .02 higher than the kerb, which leaves a rim. Buildings are raised
  // to stand on it.
  return {Slab({5, 5, .1}, .7, kerb), Slab({4.76, 4.76, .12}, .6, surface), building.Up(.12)};
}

}  // namespace

Model OnFarmyard(const Model& building) { return OnPlot(Dots(Rgb(0xF3DCA0), Rgb(0xEBCF8C), .4), kBiscuit, building); }

Model OnCobbles(const Model& building) { return OnPlot(Bricks(Rgb(0xEFD3B0), .3), kBrick.Lighter(.25), building); }

Model OnTiles(Colour colour, const Model& building) {
  return OnPlot(Checks(kCream, colour.Lighter(.55), 1.19), colour, building);
}

Model Shop(vec3 size, const Material& wall, Colour awning, Colour icing) {
  // The front window is .85 shorter than the wall and shifted right, which leaves the left end for
  // the door.
  Model shop{Box(size, wall), IcedRoof(size, icing).Up(size.z), ShopFront(size.x - .85f, awning).At(.4, -size.y / 2),
             Door(awning).At(.42f - size.x / 2, -size.y / 2),
             ShopFront(size.y - .15f, awning).Turned(90).At(size.x / 2, 0)};
  // Only shops taller than 2.1 get a band of upper windows.
  if (size.z > 2 * kStorey) shop += Walls({size.x + .02f, size.y + .02f, kStorey}, wall).Up(size.z - kStorey - .05f);
  return shop;
}

}  // namespace pomvel::baker

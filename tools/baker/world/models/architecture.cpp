/*
 * Assembles buildings from the basic solids, small parts first: windows, piping and roof slopes go
 * into walls and roofs, and those into whole buildings. Parts for a wall are made about the plane
 * y = 0, facing towards negative y, then moved out by half the building's depth or turned to
 * another side. Roofs are made at z = 0 and raised by the height of the walls. Repeated parts are
 * counted by dividing a length by a spacing, so several shapes need a minimum length to have any.
 */
#include "tools/baker/world/models/architecture.h"

#include <cmath>

#include "tools/baker/world/models/paints.h"

namespace pomvel::baker {
namespace {

using namespace paint;

constexpr float kEaves = 0.17f;
constexpr float kWindowSpacing = 0.78f;
constexpr Colour kGlass = Rgb(0x6CC3EE);

/// A rounded opening in the plane y = 0.
Model Arch(float width, float height, float depth, const Material& material) {
  // Vault runs along x, so the depth is passed as its length and the turn brings its end to the
  // front. Half of the depth lies behind y = 0, inside the wall.
  return Vault({depth, width, height}, material).Turned(90);
}

Model Window() {
  // Each layer is deeper than the one it covers, .08, .1 and .12, so that the glass shows in front
  // of the frame and the bar in front of the glass.
  return {Arch(.46, .56, .08, kIcing), Arch(.32, .44, .1, kGlass).Up(.06), Box({.035, .12, .44}, kIcing).Up(.06),
          Box({.54, .18, .06}, kIcing)};
}

Model Windows(float length, float height) {
  // The .15 lets a wall slightly short of a full storey count: a height of 2 gives 1.9 + .15 and
  // so two rows. Raising by half the rows' spread keeps the lowest row at .36 for any number of
  // storeys.
  const int storeys = std::max(1, int(height / kStorey + 0.15f));
  return Window()
      .Row(std::max(1, int(length / kWindowSpacing)), {kWindowSpacing, 0, 0})
      .Row(storeys, {0, 0, kStorey})
      .Up(.36f + (storeys - 1) * kStorey / 2);
}

/// Repeats a decoration, made for a given length, on all four sides of a rectangle.
Model OnAllSides(vec2 size, auto decoration) {
  // The decoration is made once for each length, so that its repeats fit both, and the half-turn
  // copies fill the opposite sides.
  return Model{decoration(size.x).At(0, -size.y / 2), decoration(size.y).At(0, -size.x / 2).Turned(90)}.Around(2);
}

Model Piping(float length, Colour colour) {
  // The gap is stretched to fit, with a bead at both ends: a length of 2.5 gives 13 beads .208
  // apart. The length must be at least .2, or the gap divides by zero.
  const int beads = int(length / .2f);
  return Ball(.12, colour).Row(beads + 1, {length / beads, 0, 0});
}

/// The front slope of a roof between two points of its gable, edged with icing.
Model Slope(vec2 low, vec2 high, float length, const Material& roof) {
  // The thickness is measured upright. The low point must have the smaller y to keep the outline
  // anticlockwise, so callers make the back slope by turning a front one.
  const vec2 thickness(0, .12);
  const Model verge = Rod({0, low + thickness / 2.f}, {0, high + thickness / 2.f}, .085, kIcing);
  return {Prism({low, high, high + thickness, low + thickness}, length, roof), verge.Row(2, {length, 0, 0})};
}

}  // namespace

Model Walls(vec3 size, const Material& wall) {
  return {Box(size, wall), Box({size.x + .08f, size.y + .08f, .18}, kStone),
          OnAllSides(size, [&](float length) { return Windows(length, size.z); })};
}

Model Door(Colour colour) {
  return {Arch(.68, .98, .2, kIcing), Arch(.52, .88, .23, Planks(colour)), Ball(.04, kGold).At(.15, -.13, .42),
          Box({.8, .6, .08}, kStone)};
}

Model BarnDoor() {
  // Lowered by half its height so that it pitches about its middle. The half-turn copy then leans
  // the other way, which makes a cross.
  const Model brace = Box({1.25, .14, .08}, kIcing).Up(-.04);
  return {Box({1.1, .08, 1.05}, kIcing), Box({.92, .1, .96}, Planks(kCocoa)), brace.Pitched(45).Around(2).Up(.5)};
}

Model Clock(float radius) {
  return Model{Disc(1, .3, kGold), Disc(.8, .4, kIcing), Box({.14, .5, .62}, kIron),
               Box({.14, .5, .48}, kIron).Pitched(105)}
      .Scaled(radius);
}

Model Awning(float length, Colour colour) {
  Model awning;
  // The number is odd, so both ends have the awning's colour: a length of 2 gives 7 stripes.
  const int stripes = int(length / .6f) * 2 + 1;
  const float width = length / stripes;
  for (int i = 0; i < stripes; ++i) {
    const Colour cloth = i % 2 ? kIcing : colour;
    awning +=
        Model{Prism({{-.55, 0}, {0, 0}, {0, .4}, {-.55, .08}}, width, cloth), Disc(width / 2, .04, cloth).At(0, -.54)}
            .At((i + .5f) * width - length / 2, 0);
  }
  return awning;
}

Model ShopFront(float length, Colour colour) {
  const Model jars{Ball(.1, kCherry).At(-.25, 0), Ball(.1, kButter), Ball(.1, kMint).At(.25, 0)};
  return {Box({length - .1f, .2, 1.1}, colour), Box({length - .35f, .24, .65}, Stripes(kGlass, kSky, .5)).Up(.35),
          Box({length - .2f, .5, .08}, kIcing).Up(.28), jars.Row(int(length / .85f), {.75, 0, 0}).At(0, -.17, .45),
          Awning(length, colour).Up(1.15)};
}

Model GableRoof(vec3 size, const Material& gable, const Material& roof) {
  // The eaves carry the slope on in a straight line beyond the wall. For a depth of 2 and a height
  // of .9 they end .17 further out and .153 below the wall's top.
  const float half = size.y / 2, length = size.x + 2 * kEaves;
  return {Prism({{-half, 0}, {half, 0}, {0, size.z}}, size.x, gable),
          Slope({-half - kEaves, -kEaves * size.z / half}, {0, size.z}, length, roof).Around(2),
          Piping(length, kIcing).Up(size.z + .1f),
          Model{Disc(.19, .06, kIcing), Disc(.12, .08, kGlass)}.Turned(90).Row(2, {size.x, 0, 0}).Up(size.z * .36f)};
}

Model HipRoof(vec3 size, const Material& roof) {
  // The top shrinks with the height but never below .04. A base of 1.34 and a height of .8 would
  // give -.02, so that roof ends in a point.
  const vec2 base = vec2(size) + 2 * kEaves;
  return {Box({base + .06f, .1}, kIcing), Taper({base, size.z}, glm::max(base - 1.7f * size.z, .04f), roof).Up(.1)};
}

Model SawRoof(vec2 size, const Material& gable, const Material& roof) {
  // Teeth are about .95 deep and stretched to fit: a depth of 2.7 gives three of .9.
  const int teeth = int(std::lround(size.y / .95f));
  const float half = size.y / teeth / 2;
  return Model{Prism({{-half, 0}, {half, 0}, {half, .5}}, size.x, gable),
               Slope({-half - .05f, 0}, {half, .52}, size.x + .16f, roof)}
      .Row(teeth, {0, 2 * half, 0});
}

Model IcedRoof(vec2 size, Colour icing) {
  const auto drips = [&](float length) {
    // A length of 2.2 gives four pairs .55 apart. Below .5 the count is 0 and the spacing has no
    // value.
    const int count = int(length / .5f);
    const Model pair{Ball(.11, icing).Scaled(1.1, .7, 2).At(-.12, 0), Ball(.11, icing).Scaled(1.1, .7, 1.2).At(.12, 0)};
    return Model{pair.Row(count, {length / count, 0, 0}), Piping(length, kIcing).Up(.17)};
  };
  return {Slab({size + .18f, .16}, .12, icing), OnAllSides(size, drips)};
}

Model House(vec3 size, const Material& wall, Colour roof) {
  // The door takes the place of the first window.
  const float door = -(std::max(1, int(size.x / kWindowSpacing)) - 1) * kWindowSpacing / 2;
  // The door's position repeats the count made in Windows, so the two must change together. A
  // length of 2.6 has three windows and puts the door at -.78, where it hides the first.
  return {Walls(size, wall), GableRoof({size.x, size.y, size.y * .45f}, wall, Shingles(roof)).Up(size.z),
          Door(kCocoa).At(door, -size.y / 2)};
}

Model Block(vec3 size, const Material& wall, Colour icing) {
  return {Walls(size, wall), IcedRoof(size, icing).Up(size.z)};
}

Model Barn(vec3 size, Colour wall, Colour roof) {
  // The barn is drawn with its ridge along x and turned at the end, so here size.x spans the gable
  // and size.y is the length. The knee parts a steep lower slope from a gentler upper one.
  const float half = size.x / 2, length = size.y + 2 * kEaves;
  const vec2 eave(-half, size.z), knee(-half * .62f, size.z + half * .66f), ridge(0, size.z + half);
  const Model shell{
      Prism({{-half, 0}, {half, 0}, {half, eave.y}, {-knee.x, knee.y}, ridge, knee, eave}, size.y, Planks(wall)),
      Model{Slope(eave - vec2(.1, .12), knee, length, Shingles(roof)), Slope(knee, ridge, length, Shingles(roof))}
          .Around(2)};
  return {shell.Turned(90), Model{BarnDoor(), Window().Up(size.z + half * .12f)}.At(0, -size.y / 2),
          Windows(size.y, size.z).Turned(90).At(half, 0, -.1)};
}

Model Glasshouse(vec3 size) {
  const Colour glass = kSky.Lighter(.15);
  const Model rib = Vault({.08, size.y + .08f, size.z + .04f}, kIcing);
  // One more rib than bays, with the outer two just inside the ends: a length of 2 gives five ribs
  // .475 apart.
  const int bays = int(size.x / .5f);
  return {Vault(size, glass), rib.Row(bays + 1, {(size.x - .1f) / bays, 0, 0}),
          Box({size.x + .1f, size.y + .12f, .25}, Bricks(kBrick)), Box({size.x, .1, .07}, kIcing).Up(size.z),
          Door(kMint).Scaled(.8).Turned(90).At(size.x / 2, 0)};
}

Model Silo(float radius, float height, const Material& wall, const Material& cap) {
  return {Cylinder(radius, height, wall), Torus(radius, .06, kIcing).Up(height),
          Dome(radius + .03f, radius * .9f, cap).Up(height), Ball(.1, kGold).Up(height + radius * .95f)};
}

Model Turret(float radius, float height, const Material& wall, const Material& roof) {
  // Drawn for a radius of 1 and scaled. The gold ball's 2.05 must match the tip of this outline.
  const Model onion =
      Lathe({{.9, 0}, {1.15, .2}, {1.25, .5}, {1.15, .82}, {.85, 1.1}, {.45, 1.36}, {.16, 1.66}, {0, 2.05}}, roof);
  return {Cylinder(radius, height, wall), Window().Scaled(.8).At(0, .02f - radius, height - .7f).Around(4),
          Torus(radius, .08, kIcing).Up(height), onion.Scaled(radius).Up(height),
          Ball(.08, kGold).Up(height + 2.05f * radius)};
}

Model ClockTower(float height, const Material& wall, Colour roof) {
  return {Box({1, 1, height}, wall), Clock(.36).At(0, -.5, height - .52f).Around(4),
          HipRoof({1, 1, .8}, Shingles(roof)).Up(height), Ball(.1, kGold).Up(height + .95f)};
}

Model Windmill(float height, const Material& wall, Colour roof) {
  const Model sail{Box({1.45, .07, .07}, kCocoa).At(.72, 0),
                   Box({1.05, .38, .04}, Grid(kIcing, kBiscuit, .19)).At(.92, .2)};
  // The sails are spread flat about z, then rolled almost upright, moved in front of the tower and
  // swung round its axis. Turning before the move would leave them straight ahead of the tower.
  return {Lathe({{.85, 0}, {.55, height}}, wall), Dome(.68, .65, Shingles(roof)).Up(height), Door(kCocoa).At(0, -.74),
          Model{sail.Around(4).Turned(30), Ball(.15, kCherry)}.Rolled(82).At(0, -.9, height + .1f).Turned(20)};
}

Model Smoke() {
  return {Ball(.15, kIcing).Up(.1), Ball(.22, kIcing).At(.1, .1, .32), Ball(.2, kIcing).At(.28, .28, .4),
          Ball(.13, kIcing).At(.52, .5, .5)};
}

Model Chimney(float height, const Material& wall) {
  // The shaft's outline never reaches the axis, so it has no caps, and the iron disc closes the
  // top.
  return {Lathe({{.32, 0}, {.23, height}}, wall), Torus(.23, .08, kIcing).Up(height),
          Cylinder(.2, .02, kIron).Up(height), Smoke().Up(height + .05f)};
}

Model Vat(float radius, Colour contents) {
  // Everything is sized for a radius of 1, so the height grows with the radius too.
  return Model{Lathe({{.7, 0}, {.92, .25}, {1, .6}, {1, 1.1}}, kCopper), Torus(1, .11, kCopper.Lighter(.3)).Up(1.1),
               Cylinder(.95, .05, contents).Up(1.02), Ball(.16, contents.Lighter(.25)).At(.4, .1, 1.07).Around(3),
               Rod({0, 0, 1}, {.5, .8, 2.1}, .08, kBiscuit)}
      .Scaled(radius);
}

}  // namespace pomvel::baker

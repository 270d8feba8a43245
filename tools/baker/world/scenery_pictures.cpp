/*
 * Adds a level's scenery to the catalogue in two ways. Plants, farmland and sights are built as
 * named models in the colours of the level and go through ModelPicture. Ponds and waves lie flat,
 * so they are painted straight onto a canvas by functions that the catalogue keeps for later. The
 * picture names are the same for every level; the level's set goes along with each to tell them
 * apart.
 */
#include <cmath>

#include "tools/baker/frame/random.h"
#include "tools/baker/world/level_art.h"
#include "tools/baker/world/modeller/projection.h"
#include "tools/baker/world/models/architecture.h"
#include "tools/baker/world/models/paints.h"
#include "tools/baker/world/models/props.h"
#include "tools/baker/world/models/sweets.h"
#include "tools/baker/world/world_pictures.h"

namespace pomvel::baker {
namespace {

using namespace paint;

using NamedModels = std::vector<std::pair<std::string, Model>>;

// A few shapes give many plants: the variants differ in shade, turn and size. The turns keep two
// trees of one shape from looking like copies.
NamedModels Plants(const Landscape& land) {
  // The binding needs exactly four leaf colours; the fourth is for the firs.
  const auto& [first, second, third, needles] = land.leaves;
  return {
      {"tree1", RoundTree(first)},
      {"tree2", RoundTree(second).Turned(30).Scaled(1.15)},
      {"tree3", RoundTree(Dots(third, third.Lighter(.5), .3)).Turned(10)},
      {"tree4", RoundTree(first.Darker(.06)).Turned(50).Scaled(.78)},
      {"fruit_tree", FruitTree(first.Lighter(.08), land.fruit).Scaled(.9)},
      {"poplar", Poplar(second.Darker(.05))},
      {"fir1", Fir(needles).Scaled(1.15)},
      {"fir2", Fir(needles.Lighter(.08)).Scaled(.85)},
      {"bush1", Bush(first)},
      {"bush2", Bush(Dots(first.Lighter(.1), land.petals[0], .3)).Scaled(1.15)},
      {"flowers1", Flowers(land.petals[0])},
      {"flowers2", Flowers(land.petals[1]).Turned(20)},
      {"flowers3", Flowers(land.petals[2]).Turned(-15)},
      {"toadstools", Toadstools(kCherry)},
  };
}

// One fence of 3.8, set 1.9 from the middle and repeated four times around it, closes a square.
// The same animal stands in it three times, each turned another way.
Model Paddock(const Model& animal) {
  return {Fence(3.8, kIcing).At(0, 1.9).Around(4), animal.Turned(-30).At(-.8, -.6), animal.Turned(-110).At(.7, .8),
          animal.Turned(10).At(.7, -.9)};
}

NamedModels Farmland(const LevelArt& level) {
  // Only the two sides away from the viewer, at +y and -x, get a fence, so that no rail crosses in
  // front of the crops.
  const auto fenced = [](const Model& field) {
    return Model{field, Fence(4.2, kBiscuit).At(0, 1.85), Fence(3.4, kBiscuit).Turned(90).At(-2.2, .1)};
  };
  return {
      {"field1", fenced(Field({7, 6}, .55, level.crops[0]))},
      {"field2", fenced(Field({7, 6}, .55, level.crops[1]))},
      {"cow_paddock", Paddock(Cow().Scaled(1.15))},
      {"sheep_paddock", Paddock(Sheep().Scaled(1.2))},
      {"fence_down", Fence(2.5, kIcing)},
      {"fence_up", Fence(2.5, kIcing).Turned(90)},
      {"hay", {HayBale(), HayBale().Turned(70).At(.85, .3)}},
      {"sheep", Sheep().Scaled(1.2).Turned(-70)},
      {"cottage1", Model{House({1.7, 1.4, 1.05}, kGinger, level.livery.roof),
                         Chimney(2, Bricks(kBrick)).Scaled(.6, .6, 1).At(.3, .4)}
                       .Scaled(.72)},
      {"cottage2", House({1.7, 1.4, 1.05}, kVanilla, level.livery.accent).Turned(90).Scaled(.72)},
  };
}

// Takes three landmarks from the level. What stands on the hills is lifted by fixed heights that
// match the scaling of the puddings below, so change both together.
NamedModels Sights(const LevelArt& level) {
  const Landscape& land = level.landscape;
  return {
      {"landmark1", level.landmarks[0]},
      {"landmark2", level.landmarks[1]},
      {"landmark3", level.landmarks[2]},
      {"gumdrops", Gumdrops(land.petals[1], land.petals[2])},
      {"rocks", Rocks(kStone)},
      {"hill1",
       {Pudding(land.lushGrass, land.paleGrass).Scaled(2.1, 2.1, 1.2), Fir(land.leaves[3]).Scaled(.8).At(-.4, .3, 1.4),
        Bush(land.leaves[1]).At(.7, -.3, 1.4)}},
      {"hill2",
       {Pudding(land.sponge, land.icing).Scaled(1.6, 1.6, 1.6), sweets::Swirl(kIcing).Up(1.9),
        Ball(.2, kCherry).Up(2.8)}},
      {"sailboat1", Sailboat(kBerry).Turned(15)},
      {"sailboat2", Sailboat(kTeal).Turned(250)},
  };
}

// Nine points 40 degrees apart go once round. Halving y flattens the circle as the slanted view
// does, and each point's distance varies: a radius of 3.6 gives 2.59 to 3.89 across.
Path PondShape(Random& random, float radius) {
  std::vector<vec2> points;
  for (int i = 0; i < 9; ++i) {
    const float angle = glm::radians(40.f * i);
    points.push_back(vec2(std::cos(angle), std::sin(angle) / 2) * radius * random.Between(0.72f, 1.08f));
  }
  return Blob(points);
}

// The seed fixes the outline, the ripples and the pads, so a pond looks the same in each run. All
// draw from one generator in turn: an extra draw changes everything after it.
void PaintPond(Canvas& canvas, const Landscape& land, float radius, unsigned seed) {
  Random random(seed);
  const Path water = PondShape(random, radius);
  canvas.Translate(canvas.Size() / 2.f);
  canvas.Scale(vec2(kWorldPixelsPerUnit));
  // The strokes lie centred on the outline and the fill hides their inner halves. That leaves .21
  // of bank, and grass out to .375.
  canvas.Stroke(water, land.lushGrass.Alpha(.7), .75);
  canvas.Stroke(water, land.ballast, .42);
  canvas.Fill(water, land.ballast.Darker(.25));
  // The water is shifted down by .16 and clipped to the pond, so a strip of the dark bank stays
  // visible along the far shore.
  canvas.Clipped(water, [&] {
    canvas.Fill(water.Moved({0, .16}), Brush::Radial({0, .1}, radius, {land.pond.Darker(.08), land.pond.Lighter(.2)}));
    canvas.Stroke(water.Moved({0, .16}), kWhite.Alpha(.45), .08);
  });
  // Offsets are shares of the radius, narrower in y for the flattened shape. The braces matter:
  // they make x draw its random number before y.
  const auto somewhere = [&] { return vec2{random.Between(-.55f, .55f), random.Between(-.16f, .24f)} * radius; };
  for (int i = 0; i < 5; ++i)
    canvas.Stroke(Svg("M-.3 0 Q-.15 .09 0 0 Q.15 -.09 .3 0").Moved(somewhere()), kWhite.Alpha(.55), .05);
  for (int i = 0; i < 3; ++i) {
    const vec2 pad = somewhere();
    // The arc runs from 50 to 380 degrees, which leaves a notch of 30 degrees in the leaf. The
    // first pad stays bare, the second gets a pink flower and the third a white one.
    canvas.Fill(Path().MoveTo(pad).ArcTo(pad, {.28, .15}, 50, 380).Close(), kLeaf);
    if (i > 0) canvas.Fill(Star(pad - vec2(0, .07), .15, .08, 7), i == 1 ? kBlush : kIcing);
  }
}

void PaintWaves(Canvas& canvas) {
  // The origin stays in the top left corner here, unlike for the ponds. The second wave ends at x
  // = .75 + 1.2 = 1.95, inside the 2.1 units of the canvas.
  canvas.Scale(vec2(kWorldPixelsPerUnit));
  const Path wave = Svg("M0 0 Q.2 .2 .4 0 Q.6 .2 .8 0 Q1 .2 1.2 0");
  canvas.Stroke(wave.Moved({.1, .1}) + wave.Moved({.75, .5}), kWhite.Alpha(.55), .08);
}

}  // namespace

void AddScenery(Catalogue& catalogue, const LevelArt& level) {
  for (const NamedModels& group : {Plants(level.landscape), Farmland(level), Sights(level)}) {
    for (const auto& [name, model] : group) catalogue.push_back(ModelPicture(name, level.Set(), model, {.samples = 2}));
  }
  // Sizes are given in world units and must leave room for the banks: pond1 may reach 3.89 + .375
  // from its centre, and half its canvas is 4.5.
  const auto addFlat = [&](std::string name, vec2 units, std::function<void(Canvas&)> paint) {
    catalogue.push_back({.name = name,
                         .set = level.Set(),
                         .size = units * kWorldPixelsPerUnit,
                         .pixelsPerUnit = kWorldPixelsPerUnit,
                         .trim = true,
                         .paint = paint});
  };
  // The landscape is copied into the function, because WorldPictures returns the catalogue after
  // its own list of levels is gone.
  addFlat("pond1", {9, 5}, [land = level.landscape](Canvas& canvas) { PaintPond(canvas, land, 3.6, 3); });
  addFlat("pond2", {7, 4}, [land = level.landscape](Canvas& canvas) { PaintPond(canvas, land, 2.4, 8); });
  addFlat("waves", {2.1, .8}, PaintWaves);
}

}  // namespace pomvel::baker

#pragma once

#include "tools/baker/world/modeller/solids.h"

/// Plants, animals and yard clutter, for buildings' plots and for the open country.
namespace pomvel::baker {

Model RoundTree(const Material& leaves);
Model FruitTree(Colour leaves, Colour fruit);
Model Poplar(Colour leaves);
Model Fir(Colour needles);
Model Bush(const Material& leaves);
Model Flowers(Colour petals);
Model Toadstools(Colour cap);
Model Gumdrops(Colour large, Colour small);
Model Rocks(Colour colour);
Model Pumpkin();
Model Sheaf();
Model Canes();
/// A mound in the shape of a pudding, with sauce running down from the top.
Model Pudding(const Material& pudding, Colour sauce);

Model Hen();
Model Cow();
Model Sheep();
Model Bee();
/// A peg doll.
Model Person(Colour coat);

/// Along x.
Model Fence(float length, Colour colour);
/// A bed of soil with the plant in rows.
Model Field(glm::ivec2 plants, float spacing, const Model& plant);
Model Crate(const Model& goods);
Model Barrel();
Model Sacks();
Model HayBale();
Model Parasol(Colour colour);
Model Lamp();
Model Bench();
Model Flag(Colour colour);
Model Balloons();
Model Fountain(Colour water);
Model Sailboat(Colour sail);

}  // namespace pomvel::baker

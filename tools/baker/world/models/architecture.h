#pragma once

#include "tools/baker/world/modeller/solids.h"

/// The construction kit that buildings are put together from. Sizes are length (x), depth (y) and height.
namespace pomvel::baker {

/// The height of one row of windows.
inline constexpr float kStorey = 1.05f;

/// Walls on a stone footing, with windows all round.
Model Walls(vec3 size, const Material& wall);
/// These face the front and stand in the plane y = 0.
Model Door(Colour colour);
Model BarnDoor();
Model Clock(float radius);
Model Awning(float length, Colour colour);
/// A display window under an awning.
Model ShopFront(float length, Colour colour);

/// Each roof stands at z = 0 on walls of the given length and depth. Ridges run along x.
Model GableRoof(vec3 size, const Material& gable, const Material& roof);
Model HipRoof(vec3 size, const Material& roof);
Model SawRoof(vec2 size, const Material& gable, const Material& roof);
/// A flat roof of icing that drips over the edge.
Model IcedRoof(vec2 size, Colour icing);

/// Walls under a gable roof, with a door at the front.
Model House(vec3 size, const Material& wall, Colour roof);
/// Walls under an iced roof.
Model Block(vec3 size, const Material& wall, Colour icing);
/// Its gable, with the great door, faces the front.
Model Barn(vec3 size, Colour wall, Colour roof);
Model Glasshouse(vec3 size);
Model Silo(float radius, float height, const Material& wall, const Material& cap);
Model Turret(float radius, float height, const Material& wall, const Material& roof);
Model ClockTower(float height, const Material& wall, Colour roof);
Model Windmill(float height, const Material& wall, Colour roof);
/// With a plume of smoke.
Model Chimney(float height, const Material& wall);
Model Smoke();
/// An open copper pan, full to the brim.
Model Vat(float radius, Colour contents);

}  // namespace pomvel::baker

#pragma once

#include <vector>

#include "tools/baker/world/modeller/model.h"

/// The shapes that everything is built from. Each stands on z = 0 and is centred on the z axis, unless it says
/// otherwise.
namespace pomvel::baker {

Model Box(vec3 size, const Material& material);
/// A box whose top has another size: hipped roofs, pyramids, hoppers.
Model Taper(vec3 size, vec2 top, const Material& material);
/// A box with rounded upright edges.
Model Slab(vec3 size, float radius, const Material& material);
/// A convex outline in y and z, anticlockwise, drawn out along x.
Model Prism(const std::vector<vec2>& outline, float length, const Material& material);
/// A half-round vault along x, on walls of whatever height is left.
Model Vault(vec3 size, const Material& material);

/// An outline of radius and height, from the bottom up, spun about z.
Model Lathe(const std::vector<vec2>& outline, const Material& material);
Model Cylinder(float radius, float height, const Material& material);
Model Cone(float radius, float height, const Material& material);
Model Dome(float radius, float height, const Material& material);
/// Centred on the origin.
Model Ball(float radius, const Material& material);
/// Centred on the origin.
Model Torus(float radius, float thickness, const Material& material);
/// A cylinder that is centred on the origin and faces the front: wheels, clocks, signs.
Model Disc(float radius, float thickness, const Material& material);
Model Rod(vec3 from, vec3 to, float radius, const Material& material);

}  // namespace pomvel::baker

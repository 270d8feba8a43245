/*
 * Describes how a surface is coloured, and offers a short function for each pattern that fills in
 * its usual second colour and size. Material::At later reads these values point by point.
 */
#pragma once

#include <glm/glm.hpp>

#include "tools/baker/frame/colour.h"

namespace pomvel::baker {

/// How a solid is coloured: one colour, or a pattern of two.
struct Material {
  // A new pattern needs its own case in Material::At, or it shows only the first colour.
  enum class Pattern {
    kPlain,
    kStripes,
    kBands,
    kSpiral,
    kChecks,
    kPlanks,
    kBricks,
    kShingles,
    kGrid,
    kDots,
    kSprinkles
  };

  // Not explicit on purpose of use: a bare Colour can be passed wherever a Material is wanted, and
  // becomes a plain one. For a pattern, size must not be zero, because points are divided by it.
  constexpr Material(Colour colour, Pattern pattern = Pattern::kPlain, Colour second = {}, float size = 1)
      : colour(colour), second(second), pattern(pattern), size(size) {}

  /// The colour at a point of a surface, measured in units across (x) and up (y).
  Colour At(glm::vec2 point) const;

  Colour colour, second;
  Pattern pattern;
  /// How often the pattern repeats, in units.
  float size;
};

// One size holds both colours, so the default of 0.5 gives upright stripes 0.25 wide.
constexpr Material Stripes(Colour colour, Colour second, float size = 0.5f) {
  return {colour, Material::Pattern::kStripes, second, size};
}
// As Stripes, but the colours change with height, so the bands lie level.
constexpr Material Bands(Colour colour, Colour second, float size = 0.5f) {
  return {colour, Material::Pattern::kBands, second, size};
}
constexpr Material Spiral(Colour colour, Colour second, float size = 0.4f) {
  return {colour, Material::Pattern::kSpiral, second, size};
}
// A size spans two squares each way: the default of 1 makes squares of 0.5.
constexpr Material Checks(Colour colour, Colour second, float size = 1) {
  return {colour, Material::Pattern::kChecks, second, size};
}
// Lines take 0.17 of a cell, about 0.05 units at the default size.
constexpr Material Grid(Colour colour, Colour lines, float size = 0.3f) {
  return {colour, Material::Pattern::kGrid, lines, size};
}
constexpr Material Dots(Colour colour, Colour dots, float size = 0.3f) {
  return {colour, Material::Pattern::kDots, dots, size};
}
// The second colour stays empty, since sprinkles take theirs from a fixed palette.
constexpr Material Sprinkles(Colour colour, float size = 0.22f) {
  return {colour, Material::Pattern::kSprinkles, {}, size};
}
constexpr Material Planks(Colour colour) { return {colour, Material::Pattern::kPlanks, colour.Darker(0.16f), 0.26f}; }
constexpr Material Bricks(Colour colour, float size = 0.22f) {
  return {colour, Material::Pattern::kBricks, colour.Lighter(0.3f), size};
}
constexpr Material Shingles(Colour colour) { return {colour, Material::Pattern::kShingles, colour.Darker(0.2f), 0.3f}; }

}  // namespace pomvel::baker

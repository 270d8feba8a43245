/*
 * Works out the colour of a material at any point of a surface, without stored textures. The point
 * is divided by the pattern's size: the whole part names a cell, and the fraction says where in
 * that cell the point lies. Random touches are seeded from the cell, so every point of a cell
 * agrees on them.
 */
#include "tools/baker/world/modeller/material.h"

#include <cmath>

#include "tools/baker/frame/random.h"

namespace pomvel::baker {
namespace {

using glm::fract;
using glm::vec2;

constexpr Colour kSprinkleColours[] = {kWhite, Rgb(0xFFD84D), Rgb(0x5CC8F2), Rgb(0x7BE0A4), Rgb(0xF2557F)};

// Floor, unlike a plain cast, keeps the cells on both sides of zero apart: -0.5 belongs to cell
// -1, not 0.
Random RandomOf(vec2 cell) { return Random(int(std::floor(cell.x)) * 7919 + int(std::floor(cell.y)) * 104729); }

/// Shifts every other row by half a cell.
vec2 Staggered(vec2 cell) { return {cell.x + std::floor(cell.y) / 2, cell.y}; }

/// No two bricks or tiles are quite the same shade.
Colour Weathered(Colour colour, vec2 cell) { return colour.Lighter(RandomOf(cell).Between(0, 0.12f)); }

Colour Sprinkled(Colour icing, vec2 cell) {
  Random random = RandomOf(cell);
  // The dot always fits its cell, from 0.3 - 0.22 = 0.08 to 0.7 + 0.22 = 0.92, so no border cuts
  // it.
  const vec2 centre{random.Between(0.3f, 0.7f), random.Between(0.3f, 0.7f)};
  return glm::distance(fract(cell), centre) < 0.22f ? kSprinkleColours[random.Below(std::size(kSprinkleColours))]
                                                    : icing;
}

}  // namespace

Colour Material::At(vec2 point) const {
  // Returns before the division, so a plain material's size does not matter.
  if (pattern == Pattern::kPlain) return colour;
  const vec2 cell = point / size, inside = fract(cell);
  const auto secondIf = [&](bool condition) { return condition ? second : colour; };
  switch (pattern) {
    case Pattern::kStripes: return secondIf(inside.x > 0.5f);
    case Pattern::kBands: return secondIf(inside.y > 0.5f);
    case Pattern::kSpiral: return secondIf(fract(cell.x + cell.y) > 0.5f);
    case Pattern::kChecks: return secondIf((inside.x > 0.5f) != (inside.y > 0.5f));
    // With y held at 0, a plank keeps one shade along its whole length.
    case Pattern::kPlanks: return inside.x < 0.16f ? second : Weathered(colour, {cell.x, 0});
    case Pattern::kGrid: return secondIf(inside.x < 0.17f || inside.y < 0.17f);
    case Pattern::kDots: return secondIf(glm::distance(fract(Staggered(cell)), vec2(0.5f)) < 0.24f);
    case Pattern::kSprinkles: return Sprinkled(colour, Staggered(cell));
    case Pattern::kBricks: {
      // Bricks are twice as wide as high, so 0.07 of the width and 0.14 of the height give joints
      // of equal thickness.
      const vec2 brick = Staggered({cell.x / 2, cell.y});
      return fract(brick.x) < 0.07f || inside.y < 0.14f ? second : Weathered(colour, brick);
    }
    case Pattern::kShingles: {
      const vec2 tile = Staggered(cell);
      const float across = fract(tile.x) - 0.5f;
      // The dark line is a parabola, at 0.1 of the row in the middle of a tile and 0.6 at its
      // sides, which gives each tile a rounded lower end.
      return std::abs(inside.y - 0.1f - 2 * across * across) < 0.1f ? second : Weathered(colour, tile);
    }
    case Pattern::kPlain: break;
  }
  return colour;
}

}  // namespace pomvel::baker

#include "engine/render/pixel_grid.h"

#include <algorithm>

namespace pomvel {
namespace {

/// Beyond this a float no longer tells one pixel from the next.
constexpr float kReach = 1 << 23;

int NearestLine(float position) {
  // Layouts often land on exact halves, where the least rounding error would part two neighbours.
  constexpr float kJustOverHalf = 0.5137f;
  return Truncate(std::floor(std::clamp(position, -kReach, kReach) + kJustOverHalf));
}

}  // namespace

TexelRect SnapToPixels(const Rect& rect, int screenHeight) {
  const int left = NearestLine(rect.x);
  const int top = NearestLine(rect.Max().y);
  return {left, screenHeight - top, NearestLine(rect.Max().x) - left, top - NearestLine(rect.y)};
}

std::optional<TexelRect> SnappedPlace(const Quad& quad, int screenHeight) {
  constexpr float kUnseenSlant = 0.05f;
  const bool isUpright = quad.across.x >= 0 && quad.up.y >= 0 && std::abs(quad.across.y) < kUnseenSlant &&
                         std::abs(quad.up.x) < kUnseenSlant;
  if (!quad.isSnapped || !isUpright) return std::nullopt;
  return SnapToPixels({quad.origin.x, quad.origin.y, quad.across.x, quad.up.y}, screenHeight);
}

int LengthInPixels(Vec2 edge) { return std::max(1, Truncate(glm::length(edge) + 0.5f)); }

bool IsDrawable(const Quad& quad) {
  const Vec2 farthest = glm::abs(quad.origin) + glm::abs(quad.across) + glm::abs(quad.up);
  return quad.tint.a > 0 && farthest.x < kReach && farthest.y < kReach && !(quad.texture && quad.region.IsEmpty());
}

}  // namespace pomvel

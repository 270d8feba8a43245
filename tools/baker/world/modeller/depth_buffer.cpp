/*
 * Draws a triangle row by row into the grid, and at each sample keeps whichever surface is nearest
 * to the viewer.
 */
#include "tools/baker/world/modeller/depth_buffer.h"

namespace pomvel::baker {

void DepthBuffer::Draw(glm::vec3 a, glm::vec3 b, glm::vec3 c, int triangle) {
  // The grid's y points down, so a triangle that faces the viewer has a negative area.
  const glm::vec3 normal = glm::cross(b - a, c - a);
  // This also drops triangles seen edge-on, whose tiny z would blow up the division below.
  if (normal.z > -1e-4f) return;
  const glm::vec2 slope = -glm::vec2(normal) / normal.z;

  // Sorting by y can reverse the winding, so the facing test must come first.
  if (a.y > b.y) std::swap(a, b);
  if (b.y > c.y) std::swap(b, c);
  if (a.y > b.y) std::swap(a, b);
  const auto crossing = [](glm::vec3 from, glm::vec3 to, float y) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
  };
  // Rounding both ends up makes ranges half open: 2 to 5 covers 2, 3 and 4, and a neighbour that
  // starts at 5 takes the next.
  const auto firstFrom = [](float edge, int count) { return std::clamp(int(std::ceil(edge)), 0, count); };

  for (int y = firstFrom(a.y, size_.y), bottom = firstFrom(c.y, size_.y); y < bottom; ++y) {
    // A level edge is never chosen here, so crossing does not divide by zero.
    const float one = crossing(a, c, y), other = y < b.y ? crossing(a, b, y) : crossing(b, c, y);
    const float rowHeight = a.z + (y - a.y) * slope.y;
    Sample* row = &samples_[size_t(y) * size_.x];
    for (int x = firstFrom(std::min(one, other), size_.x), end = firstFrom(std::max(one, other), size_.x); x < end;
         ++x) {
      const float height = rowHeight + (x - a.x) * slope.x;
      // At equal heights the triangle drawn first stays.
      if (height > row[x].height) row[x] = {height, triangle};
    }
  }
}

}  // namespace pomvel::baker

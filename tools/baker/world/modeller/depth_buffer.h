#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace pomvel::baker {

/// A grid that keeps, for each sample, the nearest of the triangles drawn over it.
class DepthBuffer {
 public:
  struct Sample {
    /// Larger is nearer.
    float height = std::numeric_limits<float>::lowest();
    int triangle = -1;
  };

  explicit DepthBuffer(glm::ivec2 size) : size_(size), samples_(size_t(size.x) * size.y) {}

  /// The corners are in samples, with the height as z. A triangle that is seen from behind is left out.
  void Draw(glm::vec3 a, glm::vec3 b, glm::vec3 c, int triangle);

  /// Beyond the grid, its edge repeats.
  const Sample& At(int x, int y) const {
    return samples_[size_t(std::clamp(y, 0, size_.y - 1)) * size_.x + std::clamp(x, 0, size_.x - 1)];
  }

 private:
  glm::ivec2 size_;
  std::vector<Sample> samples_;
};

/// How much each of a triangle's corners weighs at a point.
inline glm::vec3 CornerWeights(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 point) {
  const auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
  const glm::vec3 areas(cross(b - point, c - point), cross(c - point, a - point), cross(a - point, b - point));
  return areas * (1 / cross(b - a, c - a));
}

}  // namespace pomvel::baker

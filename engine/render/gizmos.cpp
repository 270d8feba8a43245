/*
 * Turns shapes into coloured world lines and gathers them in one sketch per game until the frame
 * is drawn. Spheres and cubes break down into calls of `DrawLine`, which stamps each line with the
 * colour set at that moment. `Take` hands the lines over and leaves a fresh sketch.
 */
#include "engine/render/gizmos.h"

#include <numbers>
#include <utility>

#include "engine/base/per_game.h"

namespace pomvel {
namespace {

constexpr int kCircleSegments = 24;
constexpr int kHatchingSteps = 3;

struct Sketch {
  Color color = colors::kWhite;
  std::vector<Gizmos::Line> lines;
};

PerGame<Sketch> sketch;

// The index wraps, so `axis + 1` and `axis + 2` name the other two axes: for axis 2 they are 0 and
// 1.
Vec3 Axis(int index) { return glm::mat3(1)[index % 3]; }

}  // namespace

void Gizmos::SetColor(Color color) { sketch->color = color; }

void Gizmos::DrawLine(Vec3 from, Vec3 to) { sketch->lines.push_back({from, to, sketch->color}); }

void Gizmos::DrawWireSphere(Vec3 center, float radius) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto point = [&](int step) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kCircleSegments;
      return center + (Axis(axis) * std::cos(angle) + Axis(axis + 1) * std::sin(angle)) * radius;
    };
    for (int step = 0; step < kCircleSegments; ++step) DrawLine(point(step), point(step + 1));
  }
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size) {
  const Vec3 low = center - size / 2.f;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 u = Axis(axis + 1) * size;
    const Vec3 v = Axis(axis + 2) * size;
    // Four parallel edges for each axis, one from each corner of the face at the low end, make the
    // 12 edges.
    for (const Vec3& corner : {low, low + u, low + v, low + u + v}) DrawRay(corner, Axis(axis) * size);
  }
}

void Gizmos::DrawSphere(Vec3 center, float radius) {
  for (float step = 1; step <= kHatchingSteps; ++step) DrawWireSphere(center, radius * step / kHatchingSteps);
}

void Gizmos::DrawCube(Vec3 center, Vec3 size) {
  // The step is a float because integer division would give 0, 0 and 1 instead of 1/3, 2/3 and 1.
  for (float step = 1; step <= kHatchingSteps; ++step) DrawWireCube(center, size * (step / kHatchingSteps));
}

std::vector<Gizmos::Line> Gizmos::Take() { return std::exchange(*sketch, {}).lines; }

}  // namespace pomvel

#include <array>

#include "kit/core/qn_debug.h"
#include "kit/extras/debug/qn_debug_helper.h"

namespace pomvel {
namespace {

constexpr int kCircleSegments = 32;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

struct Circle {
  Vec3 start;
  Vec3 axis;
};
constexpr Circle kSphereCircles[] = {{kForward, kRight}, {kForward, kUp}, {kRight, kForward}};

/// Between corners 0 to 3, round the bottom, and 4 to 7 above them.
constexpr std::array<int, 2> kCubeSegments[] = {
    {0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3},  // The bottom.
    {4, 5}, {5, 6}, {6, 7}, {7, 4}, {4, 6}, {5, 7},  // The top.
    {0, 4}, {1, 5}, {2, 6}, {3, 7},
};
constexpr Vec3 kCubeCorners[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1},
                                 {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};

}  // namespace

void QNDebug::DrawLine(Vec3 a, Vec3 b, Color color, float time) {
  if (IsDebugVisible) QNDebugHelper::Add(a, b, color, time);
}

void QNDebug::DrawLines(std::span<const Vec3> points, Color color, float duration) {
  for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], color, duration);
}

void QNDebug::DrawSphere(Vec3 position, float radius, Color color, float time) {
  for (const Circle& circle : kSphereCircles) {
    const auto point = [&](int step) {
      const float degrees = static_cast<float>(step) / kCircleSegments * 360;
      return position + EulerRotation(circle.axis * degrees) * (circle.start * radius);
    };
    for (int step = 0; step < kCircleSegments; ++step) DrawLine(point(step), point(step + 1), color, time);
  }
}

void QNDebug::DrawCube(Vec3 center, Vec3 size, Color color, float duration) {
  const auto corner = [&](int index) { return center - size / 2.f + kCubeCorners[index] * size; };
  for (const auto& [from, to] : kCubeSegments) DrawLine(corner(from), corner(to), color, duration);
}

}  // namespace pomvel

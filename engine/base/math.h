#pragma once

#include <cmath>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>

namespace pomvel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A rotation about z, then x, then y, each in degrees. Seen by the camera, a turn about z is counter-clockwise.
Quat EulerRotation(Vec3 degrees);

/// NaN gives 0.
template <std::floating_point T>
constexpr T Clamp01(T value) {
  return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The direction of `v`, or zero when it is too short to have one.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// At most `maxStep` from `from` towards `to`, and never past it.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Towards zero like a cast, but defined for every value: it saturates, and NaN gives 0.
template <std::integral Int = int>
constexpr Int Truncate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

/// "(1.0, 2.5)"
std::string ToText(Vec2 v);
std::string ToText(Vec3 v);

}  // namespace pomvel

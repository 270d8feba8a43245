/*
 * Builds rotations, takes bounded steps and writes vectors as text.
 */
#include "engine/base/math.h"

#include "engine/base/format.h"

namespace pomvel {

Quat EulerRotation(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // A product of quaternions applies its rightmost factor first, hence z, x, y.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The test for 0 prevents a division by zero when `maxStep` is negative; otherwise the first
  // test already covers it.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

std::string ToText(Vec2 v) { return Format("({0:0.0}, {1:0.0})", v.x, v.y); }

std::string ToText(Vec3 v) { return Format("({0:0.0}, {1:0.0}, {2:0.0})", v.x, v.y, v.z); }

}  // namespace pomvel

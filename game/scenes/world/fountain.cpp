/*
 * Poses an object's children from an age that starts at zero each time the object is enabled and
 * grows by the frame's time. Every pose is worked out afresh from that age and the child's index,
 * so nothing is kept per child.
 */
#include "game/scenes/world/fountain.h"

#include <numbers>

namespace pomvel::game {
namespace {

/// Shares of the duration.
constexpr float kPeak = 0.55f;
constexpr float kGrowing = 0.12f;
constexpr float kDwindling = 0.3f;

/// From 0 to 1, and as unlike for neighbouring indices as can be.
float Scatter(int index) { return glm::fract(static_cast<float>(index) * std::numbers::phi_v<float>); }

}  // namespace

void Fountain::OnEnable() {
  age_ = 0;
  Pose();
}

void Fountain::OnFrame() {
  age_ += Time::Delta();
  Pose();
}

void Fountain::Pose() {
  // Once the age passes `Duration` this stays at 1, where the size is 0.
  const float progress = Clamp01(age_ / Duration);
  // Runs from -1 through 0 at the peak to about 0.82, so a child ends at a third of its greatest
  // height (1 - 0.82 * 0.82 = 0.33).
  const float fromPeak = progress / kPeak - 1;
  // Full size lasts from 0.12 to 0.7 of the duration.
  const float size = Clamp01(std::min(progress / kGrowing, (1 - progress) / kDwindling));
  const auto count = static_cast<float>(Object().ChildCount());

  for (int index = 0; SceneObject * child : Object().Children()) {
    // Four children get -0.75, -0.25, 0.25 and 0.75.
    const float side = (2 * static_cast<float>(index) + 1) / count - 1;
    const float height = glm::mix(1.f, 0.45f, Scatter(index++)) * (1 - side * side / 3);
    child->GetTransform().SetLocalPosition({Reach * Vec2(side * progress, height * (1 - fromPeak * fromPeak)), 0});
    child->GetTransform().SetLocalScale({size, size, 1});
  }
}

}  // namespace pomvel::game

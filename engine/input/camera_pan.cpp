#include "engine/input/camera_pan.h"

#include "engine/input/input.h"
#include "engine/input/map_grip.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace pomvel {
namespace {

/// A shorter drag is a jump, and says nothing of the finger's speed.
constexpr int kFramesToJudgeSpeed = 3;
// Rates of decay, a second.
constexpr float kSpeedForgetting = 40;
constexpr float kFriction = 6;
// In screen heights a second.
constexpr float kFastestGlide = 2.5f;
constexpr float kSlowestGlide = 0.03f;

}  // namespace

void CameraPan::OnFrame() {
  if (const std::optional<MapGrip> grip = MapGrip::Current()) {
    Follow(*grip);
  } else {
    framesGripped_ = 0;
    Glide();
  }
  leftAt_ = GetTransform().Position();
}

void CameraPan::Follow(const MapGrip& grip) {
  // The first frame makes up for the way that the finger went while it might still have been a tap.
  const Vec2 step = grip.center - (framesGripped_++ == 0 ? grip.startCenter : grip.lastCenter);
  SlideWorld(step);

  const float elapsed = Time::UnscaledDelta();
  if (framesGripped_ <= kFramesToJudgeSpeed || elapsed <= 0) return Stop();
  velocity_ = glm::mix(step / elapsed, velocity_, std::exp(-kSpeedForgetting * elapsed));
}

void CameraPan::Glide() {
  // Axis by axis, so that a glide slides along the edge of the map.
  velocity_ *= Vec2(glm::equal(Vec2(GetTransform().Position()), leftAt_));
  const float speed = glm::length(velocity_) / Screen::Size().y;
  if (speed < kSlowestGlide || !Input::Fingers().empty()) return Stop();

  velocity_ *= std::min(1.f, kFastestGlide / speed) * std::exp(-kFriction * Time::UnscaledDelta());
  SlideWorld(velocity_ * Time::UnscaledDelta());
}

void CameraPan::SlideWorld(Vec2 pixels) {
  Transform& transform = GetTransform();
  const Vec3 shift{pixels / Object().Find<Camera>()->PixelsPerUnit(), 0};
  transform.SetPosition(transform.Position() - transform.Rotation() * shift);
}

}  // namespace pomvel

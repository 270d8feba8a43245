/*
 * Converts points between the world and the screen by way of the camera's own frame, whose origin
 * falls on the middle of the screen. Both directions share one scale in pixels per unit, which
 * shrinks with depth in perspective and is constant otherwise. The main camera is the front of the
 * list of running ones.
 */
#include "engine/render/camera.h"

#include "engine/base/per_game.h"
#include "engine/render/screen.h"

namespace pomvel {
namespace {

/// A perspective camera sees 60 degrees from top to bottom; this is the tangent of half that.
constexpr float kPerspectiveSpread = 0.57735f;

PerGame<std::vector<Camera*>> running;

}  // namespace

Ref<Camera> Camera::Main() { return running->empty() ? nullptr : running->front(); }

void Camera::SetOrthographicSize(float size) {
  // The size is a divisor in `PixelsPerUnit`, so zero must not get in.
  if (std::isfinite(size) && size > 0) size_ = size;
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }
float Camera::PixelsPerUnit() const { return Screen::Size().y / (2 * size_); }

float Camera::PixelsPerUnitAt(float depth) const {
  // In perspective, a screen 1000 pixels high has about 86.6 pixels to a unit at a depth of 10.
  return isOrthographic_ ? PixelsPerUnit() : Screen::Size().y / (2 * kPerspectiveSpread * depth);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
  return {Screen::Size() / 2.f + Vec2(seen) * PixelsPerUnitAt(seen.z), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 seen{(Vec2(screen) - Screen::Size() / 2.f) / PixelsPerUnitAt(screen.z), screen.z};
  return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return WorldToScreenPoint(world) / Vec3(Screen::Size(), 1); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // In perspective the scale at depth 0 is infinite, so the ray starts at the camera itself; an
  // orthographic ray starts in the camera's plane, in line with the pixel.
  const Vec3 origin = ScreenToWorldPoint({screen, 0});
  return {origin, Normalized(ScreenToWorldPoint({screen, 1}) - origin)};
}

void Camera::OnEnable() { running->push_back(this); }
void Camera::OnDisable() { std::erase(*running, this); }

}  // namespace pomvel

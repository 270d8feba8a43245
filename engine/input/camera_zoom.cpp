/*
 * Changes the camera's orthographic size by pinch and wheel while the world point under the
 * fingers or the mouse stays put on the screen. A pinch applies at once; wheel steps gather and
 * are used up over several frames.
 */
#include "engine/input/camera_zoom.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/map_grip.h"
#include "engine/render/camera.h"

namespace pomvel {
namespace {

constexpr float kFactorPerWheelStep = 0.87f;
/// The rate, a second, at which the wheel's pending steps are used up, and the rest that is taken in one go.
constexpr float kWheelEasing = 22;
constexpr float kLastWheelBit = 0.02f;

}  // namespace

void CameraZoom::OnFrame() {
  Zoom = std::clamp(Zoom, ZoomMin, ZoomMax);
  Object().Find<Camera>()->SetOrthographicSize(Zoom);

  if (const std::optional<MapGrip> grip = MapGrip::Current(); grip && grip->spread > 0 && grip->lastSpread > 0) {
    ZoomAbout(grip->center, grip->lastSpread / grip->spread);
  }

  if (Input::WheelSteps() != 0) wheelPoint_ = Input::MousePosition();
  pendingSteps_ += Input::WheelSteps();
  if (pendingSteps_ == 0) return;
  // At 60 frames a second the share is 1 - exp(-22 / 60), about 0.31. Powers of the factor
  // multiply, so the portions of one step still come to 0.87 in all, whatever the frame rate.
  const float share = std::abs(pendingSteps_) < kLastWheelBit ? 1 : 1 - std::exp(-kWheelEasing * Time::UnscaledDelta());
  ZoomAbout(wheelPoint_, std::pow(kFactorPerWheelStep, pendingSteps_ * share));
  pendingSteps_ *= 1 - share;
}

void CameraZoom::ZoomAbout(Vec2 screenPoint, float factor) {
  Camera& camera = *Object().Find<Camera>();
  // Taken before the size changes; the camera then moves by however far the point has slipped.
  const Vec3 aimedAt = camera.ScreenToWorldPoint({screenPoint, 0});
  Zoom = std::clamp(Zoom * factor, ZoomMin, ZoomMax);
  camera.SetOrthographicSize(Zoom);
  GetTransform().SetPosition(GetTransform().Position() + (aimedAt - camera.ScreenToWorldPoint({screenPoint, 0})));
}

}  // namespace pomvel

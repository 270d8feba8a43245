#include "game/ui/world/map_popup.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/app/camera_position.h"
#include "game/app/global.h"
#include "game/ui/framework/ui_close_on_click.h"
#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {
namespace {

/// From the middle of a building's picture to a little beyond its edge, in world units.
constexpr float kRoomAroundSelection = 2.8f;
constexpr float kGlideSeconds = 0.4f;
/// The glide is quick at first and settles softly: this is the share of the way that is left after a second.
constexpr float kLeftAfterASecond = 1e-6f;

}  // namespace

void MapPopup::Dismiss() {
  if (Object().Find<UIPopup>()->ShownInFrame() != Time::Frame()) Object().Find<UICloseOnClick>()->Close();
}

void MapPopup::OnEnable() {
  for (MapPopup& other : Instances()) {
    if (&other != this) other.Object().Find<UIPopup>()->Hide();
  }
}

void MapPopup::OnFrame() {
  const std::int64_t showing = Object().Find<UIPopup>()->ShownInFrame();
  if (std::exchange(lastShowing_, showing) != showing) {
    glideSecondsLeft_ = kGlideSeconds;
    return;  // The card has its height only at the end of this frame.
  }
  if (glideSecondsLeft_ <= 0) return;
  glideSecondsLeft_ = Input::Fingers().empty() ? glideSecondsLeft_ - Time::UnscaledDelta() : 0;

  const float step = Shortfall() * (1 - std::pow(kLeftAfterASecond, Time::UnscaledDelta()));
  CameraPosition& camera = *Global::Instance()->CameraPosition;
  if (step > 0) camera.JumpTo(camera.GetTransform().Position() - Vec3(0, step, 0));
}

float MapPopup::Shortfall() const {
  const Camera& camera = *Camera::Main();
  const Vec2 low = camera.ScreenToWorldPoint({Card->ScreenRect().Min(), 0});
  const Vec2 high = camera.ScreenToWorldPoint({Card->ScreenRect().Max(), 0});
  const Vec2 selected = Global::Instance()->Selection->GetTransform().Position();
  const bool isBeside = selected.x < low.x - kRoomAroundSelection || selected.x > high.x + kRoomAroundSelection;
  return isBeside ? 0 : high.y + kRoomAroundSelection - selected.y;
}

void GroundClickarea::OnMouseDown() {
  for (MapPopup& popup : MapPopup::Instances()) popup.Dismiss();
}

}  // namespace pomvel::game

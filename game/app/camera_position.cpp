/*
 * Stores and restores the camera's position and size for each level, and glides the camera to a
 * target on request. SetMoveToPosition records the target, OnFrame takes one step towards it per
 * frame, and a timer ends a move that takes too long. Jumps and steps both go through JumpTo,
 * which also ends a running pan.
 */
#include "game/app/camera_position.h"

#include "engine/input/camera_pan.h"
#include "engine/input/camera_zoom.h"
#include "engine/render/camera.h"
#include "game/model/config/wf_config.h"
#include "services/records/json.h"
#include "services/storage/preferences.h"

namespace pomvel::game {
namespace {

constexpr float kCloseEnough = 0.1f;
constexpr double kLongestMove = 2;

}  // namespace

void CameraPosition::OnCreate() {
  cam = Object().Find<Camera>();
  zoom = Object().Find<CameraZoom>();
}

bool CameraPosition::TryToRestore(const std::string& key) {
  if (!Preferences::Get().HasKey(Key(key))) return false;
  try {
    const auto record = FromJson<Data>(Preferences::Get().GetString(Key(key)));
    // Refuses an incomplete record before the camera is touched, so the caller can fall back on
    // the default position.
    if (!record.pos || record.size <= 0) return false;
    SetSize(record.size);
    JumpTo(*record.pos);
    return true;
  } catch (const Error&) {
    // A record that cannot be read is treated like an absent one.
    return false;
  }
}

void CameraPosition::SetDefaultPosition() { JumpTo(WFConfig::Instance().CurrentLevel->defaultCameraPosition); }

void CameraPosition::Save(const std::string& key) {
  Preferences::Get().SetString(Key(key), ToJson(Data{GetTransform().Position(), cam->OrthographicSize()}));
  Preferences::Get().Flush();
}

void CameraPosition::JumpTo(Vec3 position) {
  // A pan still in motion would otherwise carry the camera away from its new place.
  if (const Ref<CameraPan> pan = Object().Find<CameraPan>()) pan->Stop();
  GetTransform().SetPosition(position);
}

void CameraPosition::SetSize(float size) {
  cam->SetOrthographicSize(size);
  // CameraZoom keeps a value of its own, from which OnFrame also steps, so the two are set
  // together.
  zoom->Zoom = size;
}

void CameraPosition::SetMoveToPosition(Vec2 moveToPosition, float zoom, float speed) {
  Log::Info("SetMoveToPosition");
  // Keeps the present depth, so the distance to the target is measured in the plane alone.
  _moveToPosition = {moveToPosition, GetTransform().Position().z};
  _moveToZoom = zoom;
  _cameraMoveSpeed = speed;
  _moveCameraPosition = true;
  movedInFrame_ = Time::Frame();
  StartRoutine(MovceCameraFalse());
}

// Ends a move that does not arrive, for example when its target lies where the camera is not
// allowed to go.
Routine CameraPosition::MovceCameraFalse() {
  co_await Seconds{kLongestMove};
  // Moves that are repeated in step with these timers would otherwise never get to begin.
  if (movedInFrame_ != Time::Frame()) _moveCameraPosition = false;
}

void CameraPosition::OnFrame() {
  const Vec3 position = GetTransform().Position();
  // Arrival is judged by the position alone, and the zoom stops with it.
  _moveCameraPosition = _moveCameraPosition && glm::distance(position, _moveToPosition) > kCloseEnough;
  if (!_moveCameraPosition) return;

  // One step serves both: at speed 5 and a frame of 0.02 seconds, position and size each change by
  // at most 0.1.
  const float step = _cameraMoveSpeed * Time::Delta();
  SetSize(MoveTowards(zoom->Zoom, _moveToZoom, step));
  JumpTo(MoveTowards(position, _moveToPosition, step));
}

}  // namespace pomvel::game

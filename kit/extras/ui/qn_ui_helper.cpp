/*
 * Places transforms at an anchor of the camera's visible area plus an offset in pixels, converted
 * to world units. `Init` stores the camera and derives the factors that placing relies on.
 * `SetPosition` appends to a list and places once; `UpdatePositions` derives the factors afresh
 * and goes through that list again.
 */
#include "kit/extras/ui/qn_ui_helper.h"

#include "engine/base/per_game.h"
#include "engine/render/screen.h"

namespace pomvel {
namespace {

/// By `Align`, in half screens from the middle.
constexpr Vec2 kAnchors[] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, 0}, {0, -1}, {1, 1}, {1, 0}, {1, -1}};

PerGame<QNUIHelper> instance;

bool IsRotated(const Transform& transform) {
  constexpr float kRounding = 1e-6f;
  // For a unit quaternion w is the cosine of half the angle: 1 means no rotation, and -1 is the
  // same orientation, hence the absolute value. The tolerance lets turns of up to about 0.16
  // degrees pass.
  return std::abs(transform.Rotation().w) < 1 - kRounding;
}

const SceneObject& RootOf(const SceneObject& object) { return object.Parent() ? RootOf(*object.Parent()) : object; }

}  // namespace

QNUIHelper& QNUIHelper::Instance() { return *instance; }

void QNUIHelper::Init(Camera& cam) {
  if (IsRotated(cam.GetTransform())) return Log::Error("QNUIHelper: Set your camera rotation to 0!");
  if (!cam.IsOrthographic()) return Log::Error("QNUIHelper: Set your camera to orthographic!");
  screenWidthOld = Screen::Width();
  screenHeightOld = Screen::Height();
  cameraHud = cam;
  // Comes after the camera is stored, as it checks for that camera and reads its size.
  UpdateAspectValues();
}

void QNUIHelper::SetPosition(Transform& trans, Vec2 pos, Align align) {
  if (!CheckCamera()) return;
  if (IsRotated(RootOf(trans.Object()).GetTransform())) return Log::Error("QNUIHelper: Set your HUD rotation to 0!");
  // Entries are replayed in the order they came, so of two for the same transform the later one
  // decides.
  autoUpdateList.push_back({{&trans, trans.Object().GetLife()}, pos, align});
  positionTransform(autoUpdateList.back());
}

void QNUIHelper::UpdatePositions(bool justOnScreenSizeChange) {
  if (justOnScreenSizeChange && screenWidthOld == Screen::Width() && screenHeightOld == Screen::Height()) return;
  if (!CheckCamera()) return;
  screenWidthOld = Screen::Width();
  screenHeightOld = Screen::Height();
  UpdateAspectValues();
  for (const UpdateInformation& ui : autoUpdateList) positionTransform(ui);
}

void QNUIHelper::UpdateAspectValues() {
  if (!CheckCamera()) return;
  units = cameraHud->OrthographicSize();
  pixelsPerUnit = cameraHud->PixelsPerUnit();
  unitsPerPixel = 1 / pixelsPerUnit;
  aspect = Screen::Size().x / Screen::Size().y;
}

Vec2 QNUIHelper::GetAlignOffset(Align align) const {
  // The value of `Align` is the index, so the enum and `kAnchors` must keep the same order. With
  // `units` 5 and `aspect` 1.6, `RightTop` gives {1, 1} * (8, 5) = (8, 5).
  const auto index = static_cast<std::size_t>(align);
  return index < std::size(kAnchors) ? kAnchors[index] * Vec2(units * aspect, units) : Vec2(0);
}

void QNUIHelper::positionTransform(const UpdateInformation& ui) const {
  if (!CheckCamera() || !ui.transform) return;
  ui.transform->SetLocalPosition(
      {GetAlignOffset(ui.align) + unitsPerPixel * ui.position, ui.transform->LocalPosition().z});
}

bool QNUIHelper::CheckCamera() const {
  if (!cameraHud) Log::Error("Call QNUIHelper.Instance.Init( Camera cam ); first!");
  return static_cast<bool>(cameraHud);
}

}  // namespace pomvel

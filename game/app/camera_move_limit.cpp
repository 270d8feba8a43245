/*
 * Shrinks the permitted box by half the camera's view on each side and moves the camera to the
 * nearest point of what remains. The view is measured afresh each time, so the limit follows
 * zooming. The member Bounds hides the type of that name, hence the qualified pomvel::Bounds.
 */
#include "game/app/camera_move_limit.h"

#include "engine/render/gizmos.h"

namespace pomvel::game {

void CameraMoveLimit::OnCreate() {
  instance_ = this;
  Camera = Object().Find<pomvel::Camera>();
}

Bounds CameraMoveLimit::CamView() const {
  // The member is empty until OnCreate has run, so the camera is then looked up directly.
  const pomvel::Camera& camera = Camera ? *Camera : *Object().Find<pomvel::Camera>();
  return Bounds::FromCorners(camera.ScreenToWorldPoint({0, 0, 0}),
                             camera.ScreenToWorldPoint({camera.PixelWidth(), camera.PixelHeight(), 0}));
}

Bounds CameraMoveLimit::ClampedBounds() const {
  // With box extents of 10 and view extents of 4, the camera may move 6 either way. With a view of
  // 12 the difference is -2, raised to 0, which leaves only the centre.
  return {Bounds.center, glm::max(Bounds.extents - CamView().extents, 0.f)};
}

void CameraMoveLimit::Apply() {
  const Vec3 position = GetTransform().Position();
  const pomvel::Bounds allowed = ClampedBounds();
  const Vec3 nearest = glm::clamp(position, allowed.Min(), allowed.Max());
  bounded = nearest != position;
  if (!bounded && Log::IsHeard(LogLevel::kInfo)) Log::Info("Limit: " + ToText(position));
  // Only x and y are corrected; the camera keeps its depth.
  GetTransform().SetPosition({nearest.x, nearest.y, position.z});
}

void CameraMoveLimit::OnDrawGizmos() {
  const std::pair<pomvel::Bounds, Color> boxes[] = {
      {Bounds, colors::kMagenta}, {CamView(), colors::kBlue}, {ClampedBounds(), colors::kCyan}};
  for (const auto& [box, color] : boxes) {
    Gizmos::SetColor(color);
    Gizmos::DrawWireCube(box.center, box.Size());
  }
}

}  // namespace pomvel::game

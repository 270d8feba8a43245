/*
 * Sizes the frame anew on every frame, to the wider of badge and building and to their heights
 * added together.
 */
#include "game/ui/world/building_frame.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace pomvel::game {

void BuildingFrame::OnFrame() {
  const Vec2 badge = ui::RectTransform::Of(*Object().Parent()).Size();
  // World units become pixels, then canvas units like the badge's.
  const Vec2 building = Extent * Camera::Main()->PixelsPerUnit() / ui::Canvas::Scale();
  GetRect().SetSizeDelta({std::max(badge.x, building.x), badge.y + building.y});
}

}  // namespace pomvel::game

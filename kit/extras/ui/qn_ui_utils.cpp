/*
 * Converts between world points and widgets, one way through the camera's viewport and the other
 * from the widget's corners.
 */
#include "kit/extras/ui/qn_ui_utils.h"

#include "engine/ui/canvas.h"

namespace pomvel::QNUIUtils {

void SetUIPosToWorldPos(const Camera& worldCamera, Vec3 worldPos, ui::RectTransform& uiTransform) {
  const Ref<ui::Canvas> canvas = uiTransform.Object().FindInParents<ui::Canvas>();
  if (!canvas) return Log::Error("QNUIUtils: the element is on no canvas", uiTransform.ToString());
  const Vec2 size = canvas->GetRect().SizeDelta();
  // Viewport coordinates count from a corner, the anchored position from the middle: on an 800 by
  // 600 canvas (0.75, 0.5) becomes (600, 300) - (400, 300) = (200, 0).
  uiTransform.SetAnchoredPosition(Vec2(worldCamera.WorldToViewportPoint(worldPos)) * size - size / 2.f);
}

Vec3 GetWorldPosOfUI(const Camera& /*worldCamera*/, const ui::RectTransform& uiTransform) {
  const auto [a, b, c, d] = uiTransform.WorldCorners();
  return (a + b + c + d) / 4.f;
}

}  // namespace pomvel::QNUIUtils

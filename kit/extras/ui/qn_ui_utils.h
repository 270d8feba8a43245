#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace pomvel::QNUIUtils {

/// Moves a widget that is anchored at the middle of its canvas over a point of the world. One without a canvas stays
/// where it is, with an error in the log.
void SetUIPosToWorldPos(const Camera& worldCamera, Vec3 worldPos, ui::RectTransform& uiTransform);

/// The middle of a widget's corners, wherever its pivot is. The camera has no say in it.
Vec3 GetWorldPosOfUI(const Camera& worldCamera, const ui::RectTransform& uiTransform);

}  // namespace pomvel::QNUIUtils

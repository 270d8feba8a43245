/*
 * Ends an object a set time after it is enabled, and draws the outline of an isometric tile.
 */
#include "game/app/small_behaviours.h"

#include <array>

#include "engine/render/gizmos.h"
#include "kit/core/qn_object_recycler.h"

namespace pomvel::game {

void DestroyIn::OnEnable() {
  CallAfter(
      Timeout, [this] { OnTimeout(); }, "OnTimeout");
}

void DestroyIn::OnTimeout() {
  if (Object().Find<QNObjectRecyclerDepositMe>()) {
    QNObjectRecycler::DepositObject(Object(), false);
  } else {
    Object().Destroy();
  }
}

void Test::DebugDrawIsoTile(float x, float y, float w, float h, Color color) {
  // A tile of 4 by 2 around the origin has its corners at (2, 0), (0, 1), (-2, 0) and (0, -1).
  const std::array<Vec3, 4> corners{{{x + w / 2, y, 0}, {x, y + h / 2, 0}, {x - w / 2, y, 0}, {x, y - h / 2, 0}}};
  Gizmos::SetColor(color);
  for (std::size_t i = 0; i < corners.size(); ++i) Gizmos::DrawLine(corners[i], corners[(i + 1) % corners.size()]);
}

}  // namespace pomvel::game

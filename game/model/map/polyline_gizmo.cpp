/*
 * Draws the points as joined segments around the object's position, and a small wire sphere that
 * the clock moves along them.
 */
#include "game/model/map/polyline_gizmo.h"

#include <cmath>

#include "engine/render/gizmos.h"
#include "engine/scene/time.h"
#include "kit/core/qn_poly_line.h"

namespace pomvel::game {

void PolylineGizmo::OnDrawGizmos() {
  if (Points.size() < 2) return;
  const Vec3 origin = GetTransform().Position();
  Gizmos::SetColor(Color);
  for (std::size_t i = 1; i < Points.size(); ++i) Gizmos::DrawLine(origin + Points[i - 1], origin + Points[i]);
  // Maps the sine from -1..1 to 0..1: -1 gives 0, 0 gives 0.5.
  const auto bead = static_cast<float>((std::sin(Time::Now()) + 1) / 2);
  Gizmos::DrawWireSphere(origin + QNPolyLine::GetPoint(Points, bead, true), 0.25f);
}

}  // namespace pomvel::game

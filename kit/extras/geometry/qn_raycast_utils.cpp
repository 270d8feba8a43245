/*
 * Sums the hits of a row of parallel rays and divides by their number, so misses do not pull the
 * mean towards zero.
 */
#include "kit/extras/geometry/qn_raycast_utils.h"

#include "engine/physics/physics_3d.h"
#include "engine/render/gizmos.h"

namespace pomvel::QNRaycastUtils {
namespace {

void Draw(const RaycastHit& hit, Color color) {
  Gizmos::SetColor(color);
  Gizmos::DrawRay(hit.point, hit.normal * hit.distance);
}

}  // namespace

QNTuple<Vec3, float, Vec3> averageRaycast(Vec3 start, Vec3 end, Vec3 up, int steps, int layerMask, float raycastDist,
                                          bool debug) {
  RaycastHit mean;
  float hits = 0;
  for (int step = 0; step < steps; ++step) {
    // The first ray is set apart because a single step would divide zero by zero. Three steps give
    // 0, 0.5 and 1.
    const float t = step == 0 ? 0 : static_cast<float>(step) / static_cast<float>(steps - 1);
    // Normalizing lets callers pass an `up` of any length other than zero.
    const auto hit = Physics3D::Raycast({start + (end - start) * t, Normalized(-up)}, raycastDist, layerMask);
    if (!hit) continue;
    ++hits;
    mean.point += hit->point;
    mean.normal += hit->normal;
    mean.distance += hit->distance;
    if (debug) Draw(*hit, colors::kYellow);
  }
  if (hits > 0) {
    mean.point /= hits;
    mean.normal /= hits;
    mean.distance /= hits;
    if (debug) Draw(mean, colors::kRed);
  }
  return {mean.point, mean.distance, mean.normal};
}

}  // namespace pomvel::QNRaycastUtils

/*
 * Finds the nearest collider on a ray by asking the running ones in turn, after filtering by
 * trigger setting and layer.
 */
#include "engine/physics/physics_3d.h"

#include "engine/base/per_game.h"
#include "engine/scene/scene_object.h"

namespace pomvel::Physics3D {
namespace {

PerGame<bool> queriesHitTriggers;

}  // namespace

bool QueriesHitTriggers() { return *queriesHitTriggers; }
void SetQueriesHitTriggers(bool doHit) { *queriesHitTriggers = doHit; }

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> nearest;
  for (Collider3D* collider : Collider3D::Running()) {
    if (collider->IsTrigger && !QueriesHitTriggers()) continue;
    const auto layer = static_cast<unsigned>(collider->Object().Layer());
    // The unsigned cast makes a negative layer large, so one test keeps the shift within 0 to 31.
    if (layer > 31 || !((layerMask >> layer) & 1)) continue;
    // Each hit shortens the ray for the colliders after it; at an equal distance the later one
    // wins.
    if (const auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
  }
  return nearest;
}

}  // namespace pomvel::Physics3D

#include "engine/physics/physics_3d.h"

#include "engine/scene/scene_object.h"

namespace pomvel::Physics3D {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> nearest;
  for (Collider3D* collider : Collider3D::Running()) {
    const auto layer = static_cast<unsigned>(collider->Object().Layer());
    if (layer > 31 || !((layerMask >> layer) & 1)) continue;
    if (const auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
  }
  return nearest;
}

}  // namespace pomvel::Physics3D

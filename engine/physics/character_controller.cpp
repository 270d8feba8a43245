#include "engine/physics/character_controller.h"

#include <optional>

#include "engine/physics/collider_3d.h"
#include "engine/physics/contact_listener.h"

namespace pomvel {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr int kMostApproaches = 32;

/// How far a ball gets along `path` before it touches `obstacle`; nothing when that is beyond `reach`. Colliders are
/// convex, so the ball can always go as far as the plane that touches the obstacle at its nearest point.
std::optional<float> Sweep(const Ray& path, float reach, float radius, const Collider3D& obstacle) {
  float travelled = 0;
  for (int i = 0; i < kMostApproaches; ++i) {
    const Vec3 toObstacle = obstacle.ClosestPoint(path.PointAt(travelled)) - path.PointAt(travelled);
    const float closing = glm::dot(Normalized(toObstacle), path.direction);
    if (!(closing > kTolerance)) return std::nullopt;
    const float gap = glm::length(toObstacle) - radius;
    if (gap <= kTolerance) break;
    travelled += gap / closing;
    if (travelled > reach) return std::nullopt;
  }
  return travelled;
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
  const Ray path{GetTransform().Position(), Normalized(motion)};
  float reach = glm::length(motion);
  Ref<Collider3D> obstacle;
  for (Collider3D* collider : Collider3D::Running()) {
    if (collider->IsTrigger || &collider->Object() == &Object()) continue;
    if (const std::optional<float> distance = Sweep(path, reach, radius, *collider)) {
      reach = *distance;
      obstacle = collider;
    }
  }
  GetTransform().SetPosition(path.PointAt(reach));
  if (!obstacle) return;
  for (const Ref<ContactListener>& listener : Object().FindAll<ContactListener>()) {
    if (!listener || !listener->IsRunning()) continue;
    Log::Guard([&] { listener->OnContact(ContactEvent::CharacterHit, {this, obstacle}); });
  }
}

}  // namespace pomvel

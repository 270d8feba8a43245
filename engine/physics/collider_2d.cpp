#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/base/per_game.h"

namespace pomvel {
namespace {

PerGame<std::vector<Collider2D*>> running;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float nearest = Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
  return glm::distance(point, from + along * nearest);
}

}  // namespace

void Collider2D::ReportMouseDown(Vec2 world) {
  const auto depth = [](const Collider2D* collider) { return collider->GetTransform().Position().z; };
  const Collider2D* hit = nullptr;
  for (const Collider2D* collider : *running) {
    if (!collider->Contains(world) || !collider->Object().Find<MouseDownHandler>()) continue;
    if (!hit || depth(collider) < depth(hit)) hit = collider;
  }
  if (!hit) return;
  for (const Ref<MouseDownHandler>& handler : hit->Object().FindAll<MouseDownHandler>()) {
    const Ref<SceneBehaviour> behaviour = handler.As<SceneBehaviour>();
    if (behaviour && behaviour->IsRunning()) Log::Guard([&] { handler->OnMouseDown(); });
  }
}

void Collider2D::OnEnable() { running->push_back(this); }
void Collider2D::OnDisable() { std::erase(*running, this); }

bool CircleCollider2D::Contains(Vec2 world) const {
  const Vec3 scale = glm::abs(GetTransform().Scale());
  return glm::distance(world, ToWorld({0, 0})) <= Radius * std::max(scale.x, scale.y);
}

bool EdgeCollider2D::Contains(Vec2 world) const {
  const auto isWithinReach = [&](Vec2 from, Vec2 to) {
    return DistanceToSegment(world, ToWorld(from), ToWorld(to)) <= EdgeRadius;
  };
  return std::ranges::adjacent_find(Points, isWithinReach) != Points.end();
}

}  // namespace pomvel

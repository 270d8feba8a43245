/*
 * Tests flat shapes against each other by breaking them into capsules, so that one
 * segment-to-segment distance serves circles, edge chains and points alike. Colliders stay in a
 * per-game list while enabled, and a mouse press is looked up in that list.
 */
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

/// Whether `p` and `q` lie strictly on different sides of the line through `from` and `to`.
bool Separates(Vec2 from, Vec2 to, Vec2 p, Vec2 q) {
  // Twice a triangle's signed area: for a line from (0, 0) to (2, 0), the points (1, 1) and (1,
  // -1) give 2 and -2, whose product is negative.
  const auto side = [&](Vec2 point) { return glm::determinant(glm::mat2(to - from, point - from)); };
  return side(p) * side(q) < 0;
}

float DistanceBetweenSegments(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
  // Segments that do not cross are nearest at an end of one of them. Ones that merely touch fail
  // this strict test, but an end distance then comes to 0.
  if (Separates(a, b, p, q) && Separates(p, q, a, b)) return 0;
  return std::min(
      {DistanceToSegment(a, p, q), DistanceToSegment(b, p, q), DistanceToSegment(p, a, b), DistanceToSegment(q, a, b)});
}

}  // namespace

std::span<Collider2D* const> Collider2D::Running() { return *running; }

bool Collider2D::Overlaps(const Collider2D& other) const {
  return std::ranges::any_of(other.WorldShape(), [this](const Capsule& piece) { return Overlaps(piece); });
}

bool Collider2D::Overlaps(const Capsule& other) const {
  return std::ranges::any_of(WorldShape(), [&](const Capsule& own) {
    return DistanceBetweenSegments(own.from, own.to, other.from, other.to) <= own.radius + other.radius;
  });
}

void Collider2D::ReportMouseDown(Vec2 world) {
  const auto depth = [](const Collider2D* collider) { return collider->GetTransform().Position().z; };
  const Collider2D* hit = nullptr;
  for (const Collider2D* collider : *running) {
    if (!collider->Contains(world) || !collider->Object().Find<MouseDownHandler>()) continue;
    // At equal depth the collider that began to run first keeps the hit.
    if (!hit || depth(collider) < depth(hit)) hit = collider;
  }
  if (!hit) return;
  for (const Ref<MouseDownHandler>& handler : hit->Object().FindAll<MouseDownHandler>()) {
    const Ref<SceneBehaviour> behaviour = handler.As<SceneBehaviour>();
    // Asked right before each call, since an earlier handler may have stopped this one.
    if (behaviour && behaviour->IsRunning()) Log::Guard([&] { handler->OnMouseDown(); });
  }
}

void Collider2D::OnEnable() { running->push_back(this); }
void Collider2D::OnDisable() { std::erase(*running, this); }

std::vector<Collider2D::Capsule> CircleCollider2D::WorldShape() const {
  const Vec3 scale = glm::abs(GetTransform().Scale());
  const Vec2 center = ToWorld({0, 0});
  return {{center, center, Radius * std::max(scale.x, scale.y)}};
}

std::vector<Collider2D::Capsule> EdgeCollider2D::WorldShape() const {
  std::vector<Capsule> shape;
  // Fewer than two points make no capsule, so such a chain overlaps nothing.
  for (std::size_t i = 1; i < Points.size(); ++i)
    shape.push_back({ToWorld(Points[i - 1]), ToWorld(Points[i]), EdgeRadius});
  return shape;
}

}  // namespace pomvel

/*
 * Answers overlap and ray queries for solid boxes and spheres. An overlap with a sphere in it is
 * decided by the other shape's closest point, while two boxes are tested by separating axes. For a
 * ray, `Raycast` has the shape find where the whole line enters, then rejects or completes that
 * hit. Colliders are listed per game while enabled.
 */
#include "engine/physics/collider_3d.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/base/per_game.h"

namespace pomvel {
namespace {

/// A ray that starts on a face, or runs along one, must not miss by a rounding error.
constexpr float kSkin = 1e-4f;

PerGame<std::vector<Collider3D*>> running;

bool SphereOverlaps(const SphereCollider3D& sphere, const Collider3D& other) {
  const Vec3 middle = sphere.WorldBounds().center;
  return glm::distance(middle, other.ClosestPoint(middle)) <= sphere.WorldRadius();
}

/// Two boxes are apart exactly when their shadows are, on an axis of either or on one square to an axis of each.
bool BoxesOverlap(const BoxCollider3D& a, const BoxCollider3D& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.GetTransform().Rotation());
  const glm::mat3 axesB = glm::mat3_cast(b.GetTransform().Rotation());
  const Vec3 between = b.WorldBounds().center - a.WorldBounds().center;
  const auto separates = [&](Vec3 axis) {
    // `axis * axesA` is the axis as seen in the box's own frame, so each term is half the length
    // of that box's shadow. Both sides of the test grow with the axis's length, so it need not be
    // normalized. Parallel edges give a zero axis, where 0 > 0 is false and nothing is separated.
    const float reach =
        glm::dot(glm::abs(axis * axesA), a.WorldExtents()) + glm::dot(glm::abs(axis * axesB), b.WorldExtents());
    return std::abs(glm::dot(between, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA[i]) || separates(axesB[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(axesA[i], axesB[j]))) return false;
    }
  }
  return true;
}

}  // namespace

std::span<Collider3D* const> Collider3D::Running() { return *running; }

void Collider3D::OnEnable() { running->push_back(this); }

void Collider3D::OnDisable() { std::erase(*running, this); }

bool Collider3D::Overlaps(const Collider3D& other) const {
  if (const auto* sphere = dynamic_cast<const SphereCollider3D*>(this)) return SphereOverlaps(*sphere, other);
  if (const auto* sphere = dynamic_cast<const SphereCollider3D*>(&other)) return SphereOverlaps(*sphere, *this);
  // The reference casts throw for a shape that is neither a sphere nor a box, so a new kind of
  // collider needs its own branch here.
  return BoxesOverlap(dynamic_cast<const BoxCollider3D&>(*this), dynamic_cast<const BoxCollider3D&>(other));
}

std::optional<RaycastHit> Collider3D::Raycast(const Ray& ray, float maxDistance) {
  if (!IsRunning() || ray.direction == Vec3(0)) return std::nullopt;
  std::optional<RaycastHit> hit = FindEntry(ray);
  // Written as a negated range so that a NaN distance is rejected too.
  if (!hit || !(hit->distance >= -kSkin && hit->distance <= maxDistance)) return std::nullopt;
  hit->collider = this;
  hit->distance = std::max(hit->distance, 0.f);
  hit->point = ray.PointAt(hit->distance);
  return hit;
}

Bounds BoxCollider3D::WorldBounds() const {
  const glm::mat3 axes = glm::mat3_cast(GetTransform().Rotation());
  // The absolute axes add up how far the edges reach along each world axis: extents of 1 turned 45
  // degrees about z reach about 1.41 in x and y.
  return {WorldCenter(), glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * WorldExtents()};
}

Vec3 BoxCollider3D::ClosestPoint(Vec3 point) const {
  const Quat rotation = GetTransform().Rotation();
  const Vec3 local = glm::conjugate(rotation) * (point - WorldCenter());
  return WorldCenter() + rotation * glm::clamp(local, -WorldExtents(), WorldExtents());
}

std::optional<RaycastHit> BoxCollider3D::FindEntry(const Ray& ray) const {
  const Quat rotation = GetTransform().Rotation();
  const Ray local{glm::conjugate(rotation) * (ray.origin - WorldCenter()), glm::conjugate(rotation) * ray.direction};
  const Vec3 extents = WorldExtents();

  // The line is in the box where it is between all three pairs of faces.
  float entry = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int entryAxis = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (local.direction[axis] == 0) {
      if (!(std::abs(local.origin[axis]) <= extents[axis] + kSkin)) return std::nullopt;
      continue;
    }
    const float farFace = std::copysign(extents[axis], local.direction[axis]);
    exit = std::min(exit, (farFace - local.origin[axis]) / local.direction[axis]);
    // With an extent of 1, an origin at -3 and a direction of +1, the near face is at 2 and the
    // far one at 4. The latest entry counts, and its axis tells which face was hit.
    if (const float distance = (-farFace - local.origin[axis]) / local.direction[axis]; distance > entry) {
      entry = distance;
      entryAxis = axis;
    }
  }
  if (entry > exit) return std::nullopt;

  Vec3 normal(0);
  normal[entryAxis] = -std::copysign(1.f, local.direction[entryAxis]);
  // Maps each coordinate from the box's extents to 0 to 1: with an extent of 1, -0.5 becomes 0.25.
  const Vec3 across = local.PointAt(entry) / extents / 2.f + 0.5f;
  const Vec2 uv(Clamp01(entryAxis == 0 ? across.z : across.x), Clamp01(entryAxis == 1 ? across.z : across.y));
  return RaycastHit{.normal = rotation * normal, .distance = entry, .textureCoordinate = uv};
}

float SphereCollider3D::WorldRadius() const {
  const Vec3 radii = glm::abs(radius * GetTransform().Scale());
  return std::max({radii.x, radii.y, radii.z});
}

std::optional<RaycastHit> SphereCollider3D::FindEntry(const Ray& ray) const {
  const Vec3 middle = WorldCenter();
  // This is a distance along the ray only if the direction has unit length.
  const float toNearest = glm::dot(middle - ray.origin, ray.direction);
  const Vec3 offCenter = ray.PointAt(toNearest) - middle;
  const float squaredHalfChord = WorldRadius() * WorldRadius() - glm::dot(offCenter, offCenter);
  if (squaredHalfChord < 0) return std::nullopt;

  const float entry = toNearest - std::sqrt(squaredHalfChord);
  const Vec3 normal = Normalized(ray.PointAt(entry) - middle);
  const Vec3 local = glm::conjugate(GetTransform().Rotation()) * normal;
  // Longitude is halved to span the same range as latitude, so dividing both by pi and adding 0.5
  // gives 0 to 1. The clamp keeps a y rounded past 1 from making `asin` return NaN.
  const Vec2 angles(std::atan2(local.x, -local.z) / 2, std::asin(std::clamp(local.y, -1.f, 1.f)));
  return RaycastHit{
      .normal = normal, .distance = entry, .textureCoordinate = angles / std::numbers::pi_v<float> + 0.5f};
}

}  // namespace pomvel

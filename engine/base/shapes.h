#pragma once

#include <string>

#include "engine/base/math.h"

namespace pomvel {

/// An axis-aligned rectangle, from its lowest corner. It contains its low edges but not its high ones.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.f; }
  bool IsEmpty() const { return !(width > 0 && height > 0); }

  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& other) const {
    return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
  }
  /// Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
  }

  bool operator==(const Rect&) const = default;
  std::string ToString() const;
};

/// An axis-aligned box, from its centre and half its size. It contains all of its faces.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};

  static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size / 2.f}; }
  static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.f; }

  bool Contains(Vec3 p) const { return Intersects({p, Vec3(0)}); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
  }
  void Encapsulate(Vec3 p) { *this = FromCorners(glm::min(Min(), p), glm::max(Max(), p)); }

  bool operator==(const Bounds&) const = default;
  std::string ToString() const;
};

/// A half-line. Whoever makes one gives it a direction of length 1.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace pomvel

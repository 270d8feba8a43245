#pragma once

#include "engine/base/shapes.h"

namespace pomvel::QNBoundsExtension {

[[nodiscard]] inline Bounds ExtendToContain(Bounds t, Vec3 p) {
  t.Encapsulate(p);
  return t;
}

}  // namespace pomvel::QNBoundsExtension

namespace pomvel::QNRectExtension {

/// Shared edges count as contained.
inline bool ContainsOther(const Rect& t, const Rect& other) {
  return t.x <= other.x && other.Max().x <= t.Max().x && t.y <= other.y && other.Max().y <= t.Max().y;
}

}  // namespace pomvel::QNRectExtension

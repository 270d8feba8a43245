#pragma once

#include <concepts>

#include "engine/base/math.h"

namespace pomvel::QNSpline {

template <class T>
concept Sample = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

/// The Hermite curve from `y1` (`mu` = 0) to `y2` (`mu` = 1); `y0` and `y3` only shape its tangents. With no tension
/// and no bias it is a Catmull-Rom spline. Tension 1 flattens the tangents; a positive bias leans them towards the
/// past.
template <Sample T>
T HermiteInterpolate(T y0, T y1, T y2, T y3, float mu, float tension, float bias) {
  const auto tangent = [k = 1 - tension, bias](T before, T at, T after) {
    return k * (at - before) * (1 + bias) / 2.f + k * (after - at) * (1 - bias) / 2.f;
  };
  const float mu2 = mu * mu;
  const float mu3 = mu2 * mu;
  return (2 * mu3 - 3 * mu2 + 1) * y1 + (mu3 - 2 * mu2 + mu) * tangent(y0, y1, y2) + (mu3 - mu2) * tangent(y1, y2, y3) +
         (3 * mu2 - 2 * mu3) * y2;
}

}  // namespace pomvel::QNSpline

#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/base/math.h"

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ")";
}

}  // namespace glm

namespace pomvel {

/// Matches a vector that differs from `expected` by no more than rounding.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
  return glm::distance(arg, expected) < 1e-4f;
}

/// The same for `Pointwise`.
MATCHER(IsNearEach, "") { return testing::Value(std::get<0>(arg), IsNear(std::get<1>(arg))); }

}  // namespace pomvel

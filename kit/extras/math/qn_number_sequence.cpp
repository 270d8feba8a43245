/*
 * Walks evenly spaced values lazily, with `FromToDelta` turning a step size into a point count for
 * `FromTo`.
 */
#include "kit/extras/math/qn_number_sequence.h"

#include <cmath>

#include "engine/base/math.h"

namespace pomvel::QNNumberSequence {
namespace {

Generator<float> WalkValues(float from, float to, int points) {
  float p = from;
  for (int given = 1; given < points; ++given) {
    co_yield p;
    p += (to - from) / static_cast<float>(points - 1);
  }
  co_yield points == 1 ? from : to;
}

}  // namespace

Generator<float> FromTo(float from, float to, int points) { return Generator<float>(WalkValues, from, to, points); }

Generator<float> FromToDelta(float from, float to, float delta) {
  // This counts points, not gaps: 0 to 10 by 4 gives ceil(2.5) = 3 points, 0, 5 and 10.
  const float steps = std::ceil((to - from) / delta);
  return FromTo(from, to, steps < 0x1p31f ? Truncate(steps) : 0);
}

}  // namespace pomvel::QNNumberSequence

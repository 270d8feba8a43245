#pragma once

#include "engine/base/math.h"
#include "kit/core/qn_tuple.h"

namespace pomvel::QNRaycastUtils {

/// Feels for uneven ground: casts `steps` rays against `up`, spread evenly from `start` to `end` (a single one from
/// `start`), and returns the mean point, distance and normal of the hits, or zeros without any. The mean normal is not
/// of unit length. `debug` draws each hit as a yellow gizmo, and their mean as a red one.
QNTuple<Vec3, float, Vec3> averageRaycast(Vec3 start, Vec3 end, Vec3 up, int steps, int layerMask, float raycastDist,
                                          bool debug);

}  // namespace pomvel::QNRaycastUtils

/*
 * Puts a transform back to zero position, unit scale and no rotation under its parent.
 */
#pragma once

#include "engine/scene/transform.h"

namespace pomvel::QNTransformExtension {

inline void ResetTransformLocal(Transform& transform) {
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalScale(Vec3(1));
  transform.SetLocalRotation(kNoRotation);
}

}  // namespace pomvel::QNTransformExtension

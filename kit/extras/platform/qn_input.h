#pragma once

#include "engine/base/math.h"
#include "engine/scene/routine.h"

/// Input here is any key, mouse button or touch.
namespace pomvel::QNInput {

/// The two axes, unsmoothed, on the ground plane: (horizontal, 0, vertical).
Vec3 GetMovementRaw();

/// Lasts at least one frame.
Routine WaitForInputRoutine();
/// Ends at once when there is none.
Routine WaitForNoInputRoutine();

}  // namespace pomvel::QNInput

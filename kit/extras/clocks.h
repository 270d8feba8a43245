#pragma once

#include "engine/scene/time.h"

// The engine's clocks in single precision, which the kit's waits and timeouts count in.

namespace pomvel {

/// Stands still while the time scale is 0.
inline float ScaledTime() { return static_cast<float>(Time::Now()); }
inline float RealTime() { return static_cast<float>(Time::RealNow()); }

}  // namespace pomvel

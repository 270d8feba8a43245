#pragma once

#include "engine/base/generator.h"

namespace pomvel::QNNumberSequence {

/// `points` evenly spaced values, both ends included exactly. One point is `from`; fewer give just `to`.
Generator<float> FromTo(float from, float to, int points);

/// As many values as it takes steps of `delta` to get there, so they lie a little farther apart than `delta`.
/// A `delta` that never gets there, or not in a countable number of steps, gives just `to`.
Generator<float> FromToDelta(float from, float to, float delta);

}  // namespace pomvel::QNNumberSequence

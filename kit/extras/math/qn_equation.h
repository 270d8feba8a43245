#pragma once

namespace pomvel::QNEquation {

/// The arc of a throw: 0 at `x` = 0 and at `x` = `width`, and `height` half way.
constexpr float ThrowParable(float height, float width, float x) {
  return (height * -4 / width / width) * x * x + (height * 4 / width) * x;
}

}  // namespace pomvel::QNEquation

/*
 * Polls the engine's input state once a frame; both wait routines rest on the same test,
 * `HasInput`.
 */
#include "kit/extras/platform/qn_input.h"

#include "engine/input/input.h"

namespace pomvel::QNInput {
namespace {

bool HasInput() {
  return Input::WentDown(KeyCode::Mouse0) || Input::WentDown(KeyCode::Mouse1) || Input::FirstTouch() ||
         Input::IsAnyHeld();
}

}  // namespace

Vec3 GetMovementRaw() { return {Input::AxisRaw("Horizontal"), 0, Input::AxisRaw("Vertical")}; }

Routine WaitForInputRoutine() {
  // The wait comes before the test, so input is first looked at one frame after the start.
  do {
    co_await NextFrame{};
  } while (!HasInput());
}

Routine WaitForNoInputRoutine() {
  while (HasInput()) co_await NextFrame{};
}

}  // namespace pomvel::QNInput

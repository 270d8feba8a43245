#pragma once

#include <cstdint>
#include <variant>

#include "engine/input/finger.h"
#include "engine/input/key_code.h"

namespace pomvel {

/// The mouse with its left button, or a touch. Positions are in screen pixels with y up.
struct PointerEvent {
  enum class Kind { kDown, kMove, kUp };

  Kind kind;
  Vec2 position;
  std::int64_t finger = Finger::kMouse;
};

struct WheelEvent {
  Vec2 position;
  /// Positive away from the player.
  float steps;
};

struct KeyEvent {
  KeyCode key;
  bool isDown;
};

/// The window has lost the player's attention: every press ends, and none as a tap.
struct BreakOffEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, BreakOffEvent>;

}  // namespace pomvel

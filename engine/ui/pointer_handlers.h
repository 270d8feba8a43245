#pragma once

#include "engine/base/math.h"

namespace pomvel::ui {

// A pointer event starts at the topmost widget under the pointer and goes up the hierarchy to the first object with a
// running handler of its kind. Mouse and touch are the same here.

/// In screen pixels, with y up.
struct Pointer {
  Vec2 position{0};
  /// Since the last event of this press.
  Vec2 delta{0};
};

/// Hears of a press that began and ended on its widget and never became a drag.
class ClickHandler {
 public:
  virtual void OnPointerClick(const Pointer& pointer) = 0;
  /// Whether a click would do anything now.
  virtual bool AcceptsClicks() const { return true; }

 protected:
  ~ClickHandler() = default;
};

/// Follows a press on its widget. After the down comes one up, ahead of the click, unless the handler stops running.
class PressHandler {
 public:
  virtual void OnPointerDown(const Pointer& pointer) = 0;
  virtual void OnPointerUp(const Pointer& pointer) = 0;
  /// The press has left the widget, or something else has taken it for a drag.
  virtual void OnPointerExit(const Pointer& pointer) = 0;

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnDrag(const Pointer& pointer) = 0;
  virtual void OnDragEnd(const Pointer&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  /// Steps are positive away from the player.
  virtual void OnWheel(float steps) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace pomvel::ui

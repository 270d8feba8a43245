#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/input/input_event.h"

namespace pomvel {

class PointerLayer;

/// What the player does, as of the present frame. Mouse and touch take one path. A press goes to the pointer layer
/// first; one that the layer leaves alone and that ends without having become a drag is a tap on the map, which
/// `FingerTap` hears, and after it the collider under the finger.
class Input {
 public:
  /// Queues an event for the start of the next frame.
  static void Post(const InputEvent& event);
  static void SetPointerLayer(Ref<PointerLayer> layer);

  static Signal<const Finger&>& FingerTap();
  /// The presses that are held, oldest first.
  static std::span<const Finger> Fingers();
  /// The oldest of them that is not the mouse.
  static std::optional<Finger> FirstTouch();

  /// Where the mouse or the latest touch was last seen.
  static Vec2 MousePosition();
  /// Whether a widget lies at `MousePosition`.
  static bool IsPointerOverUI();
  static bool IsOverUI(Vec2 screenPoint);
  /// This frame's wheel steps that no widget took.
  static float WheelSteps();

  /// The mouse buttons are keys too, and a touch counts as `Mouse0`.
  static bool IsHeld(KeyCode key);
  static bool WentDown(KeyCode key);
  static bool WentUp(KeyCode key);
  static bool IsAnyHeld();
  static bool AnyWentDown();
  /// -1, 0 or 1 for "Horizontal" or "Vertical", from the arrows or from W, A, S and D. Any other name throws
  /// `ArgumentError`.
  static float AxisRaw(std::string_view name);
};

}  // namespace pomvel

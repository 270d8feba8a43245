#pragma once

#include "engine/input/finger.h"

namespace pomvel {

/// What lies over the map and has the first say on every pointer: the widgets.
class PointerLayer {
 public:
  /// Whether anything of the layer takes pointers at that point.
  virtual bool Covers(Vec2 screenPoint) = 0;

  /// The layer hears of a press's moves and of its end only when it claims the press.
  virtual Claim OnPointerDown(const Finger& finger) = 0;
  virtual void OnPointerMove(const Finger& finger) = 0;
  /// Always comes, even when the press is broken off. It is no click when `finger.IsDrag`.
  virtual void OnPointerUp(const Finger& finger) = 0;
  /// Steps are positive away from the player. Returns whether the layer keeps them from the map.
  virtual bool OnWheel(Vec2 screenPoint, float steps) = 0;

 protected:
  ~PointerLayer() = default;
};

}  // namespace pomvel

#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace pomvel {

/// How much of a press the widgets keep from the map.
enum class Claim {
  kNone,
  /// A tap is the widget's, but a drag still pans: for small widgets that lie on the map.
  kTap,
  kAll,
};

/// One press, from going down to being lifted: a finger on the screen, or the left mouse button. Positions are in
/// screen pixels with y up.
struct Finger {
  static constexpr std::int64_t kMouse = -1;

  std::int64_t Id = kMouse;
  Vec2 ScreenPosition{0};
  Vec2 StartPosition{0};
  /// Where it was in the frame before.
  Vec2 LastPosition{0};
  /// It went down in this frame.
  bool IsNew = true;
  /// It has strayed from where it went down, or was part of a pinch, or was broken off. From then on it is no tap.
  bool IsDrag = false;
  Claim ClaimedByUI = Claim::kNone;

  bool IsTouch() const { return Id != kMouse; }
  /// Whether a widget lies under it now.
  bool IsOverUI() const;
};

}  // namespace pomvel

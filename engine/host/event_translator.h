#pragma once

#include <optional>

#include "engine/host/main_loop.h"

union SDL_Event;

namespace pomvel {

/// Turns SDL's events for one window into the host's.
class EventTranslator {
 public:
  /// `windowSize` is in the points that the mouse is measured in.
  std::optional<HostEvent> Translate(const SDL_Event& event, Vec2 windowSize);

 private:
  std::optional<HostEvent> TranslateWindowEvent(int kind);

  // Without a window manager the focus never comes, so only its going counts.
  bool hasFocus_ = true;
  bool isShown_ = true;
};

}  // namespace pomvel

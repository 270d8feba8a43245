#pragma once

#include <variant>
#include <vector>

#include "engine/input/input_event.h"

namespace pomvel {

/// Whether the game has the player's attention: its window has the focus and is not hidden. May repeat itself.
struct FocusEvent {
  bool hasFocus;
};
/// The picture has been lost, or the screen has a new size.
struct RedrawEvent {};
struct CloseEvent {};

using HostEvent = std::variant<InputEvent, FocusEvent, RedrawEvent, CloseEvent>;

/// What a game is played in.
class Host {
 public:
  /// What has happened since the last call. When nothing has, waits for up to that many seconds.
  virtual std::vector<HostEvent> TakeEvents(double longestWait) = 0;
  /// Draws the game and shows it, no more often than the display can.
  virtual void ShowFrame() = 0;
  /// Seconds on a clock that never jumps.
  virtual double Now() const = 0;

 protected:
  ~Host() = default;
};

/// What the main loop keeps going, around the current `Engine`.
class HostedGame {
 public:
  virtual void RunFrame(double duration) = 0;
  virtual void SetFocus(bool hasFocus) = 0;
  /// In place of frames, about once a second, while the game has no focus.
  virtual void Doze() = 0;

 protected:
  ~HostedGame() = default;
};

/// Plays until the host is closed or the engine wants to quit, and reports a loss of focus before it returns. Without
/// the focus it sleeps, and runs a frame, of no duration, only when there is something new to show.
void RunMainLoop(Host& host, HostedGame& game);

}  // namespace pomvel

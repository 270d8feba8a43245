/*
 * Drives a hosted game until the engine wants to quit. Each round handles the host's events, then
 * either runs and shows a frame or, without focus and with an up-to-date picture, lets the game
 * doze.
 */
#include "engine/host/main_loop.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/engine.h"

namespace pomvel {
namespace {

/// After a stall, animations carry on from where they were rather than leap.
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kLongestSleep = 1;

class MainLoop {
 public:
  MainLoop(Host& host, HostedGame& game) : host_(host), game_(game) {}

  void Run() {
    while (!engine_.WantsToQuit()) {
      for (const HostEvent& event : host_.TakeEvents(engine_.HasFocus() ? 0 : kLongestSleep)) {
        std::visit([this](const auto& kind) { Handle(kind); }, event);
      }
      if (!engine_.WantsToQuit()) Step();
    }
    game_.SetFocus(false);
  }

 private:
  void Step() {
    const double now = host_.Now();
    // After a stall of 2, only 1/3 is passed on.
    const double elapsed = std::min(now - std::exchange(lastStep_, now), kLongestFrame);
    // Standing left of the &&, the exchange clears the flag in every step, with or without focus.
    if (!std::exchange(isPictureStale_, false) && !engine_.HasFocus()) return game_.Doze();
    // A redraw without focus passes 0 as the elapsed time.
    game_.RunFrame(engine_.HasFocus() ? elapsed : 0);
    host_.ShowFrame();
  }

  void Handle(const InputEvent& event) {
    if (engine_.HasFocus()) Input::Post(event);
  }

  void Handle(FocusEvent event) {
    if (event.hasFocus == engine_.HasFocus()) return;
    game_.SetFocus(event.hasFocus);
    // Time from before the change must not count in the next frame.
    lastStep_ = host_.Now();
    isPictureStale_ = true;
  }

  void Handle(RedrawEvent) { isPictureStale_ = true; }
  void Handle(CloseEvent) { engine_.Quit(); }

  Host& host_;
  HostedGame& game_;
  Engine& engine_ = Engine::Current();
  // Its initializer calls host_, so it must stay declared after it.
  double lastStep_ = host_.Now();
  bool isPictureStale_ = true;
};

}  // namespace

void RunMainLoop(Host& host, HostedGame& game) { MainLoop(host, game).Run(); }

}  // namespace pomvel

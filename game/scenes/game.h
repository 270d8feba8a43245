#pragma once

#include <optional>

#include "engine/host/main_loop.h"
#include "engine/scene/engine.h"
#include "game/scenes/game_options.h"

namespace pomvel {
class SoundOutput;
}

namespace pomvel::game {

/// One run of Pomvel Rails: the services, the engine and the opening scene, put together the one way that the window,
/// the driver and the tests all use. Whoever owns it supplies the frames, the input and the drawing.
///
/// When the wall clock has jumped between two frames, the machine has slept: the game hears of a pause at the old time
/// and resumes at the new.
class Game final : public HostedGame {
 public:
  /// `sound` must outlive the game. Throws an `Error` of one line when the game can't start.
  Game(const GameOptions& options, SoundOutput& sound, std::function<double()> realTime = {});

  void RunFrame(double duration) override;
  void SetFocus(bool hasFocus) override;
  void Doze() override { services_.Poll(0); }

 private:
  bool HasClockJumped(double expectedStep) const;

  SoundOutput& sound_;
  Services services_;
  Engine engine_;
  std::optional<double> lastFrameAt_;  // Nothing without the focus: that absence has been reported already.
};

}  // namespace pomvel::game

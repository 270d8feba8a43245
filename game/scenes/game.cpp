#include "game/scenes/game.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_output.h"
#include "engine/input/input.h"
#include "game/scenes/scenes.h"
#include "services/system/wall_clock.h"

namespace pomvel::game {
namespace {

/// In seconds. Less than this is a slow frame or a clock being trimmed.
constexpr double kShortestClockJump = 5;

}  // namespace

Game::Game(const GameOptions& options, SoundOutput& sound, std::function<double()> realTime)
    : sound_(sound), services_(options.services), engine_({options.isEditor, std::move(realTime)}) {
  Audio::SetOutput(sound_);
  RegisterScenes(engine_.GetSceneLoader());
  engine_.GetSceneLoader().Load(options.scene.empty() ? std::string(kFirstScene) : options.scene);
}

void Game::RunFrame(double duration) {
  WallClock& clock = WallClock::Get();
  if (HasClockJumped(duration)) {
    {
      const auto backThen = clock.HoldAt(*lastFrameAt_);
      engine_.SetPaused(true);
    }
    engine_.SetPaused(false);
  }
  if (engine_.HasFocus()) lastFrameAt_ = clock.Now();
  services_.Poll(engine_.HasFocus() ? static_cast<float>(duration) : 0);
  engine_.RunFrame(duration);
}

void Game::SetFocus(bool hasFocus) {
  if (hasFocus == engine_.HasFocus()) return;
  if (!hasFocus) Input::Post(BreakOffEvent{});
  sound_.SetPaused(!hasFocus);

  // A machine often wakes to its lock screen, before any frame has run. The player left when it fell asleep.
  WallClock& clock = WallClock::Get();
  if (HasClockJumped(0)) {
    const auto backThen = clock.HoldAt(*lastFrameAt_);
    engine_.SetFocus(hasFocus);
  } else {
    engine_.SetFocus(hasFocus);
  }
  lastFrameAt_ = hasFocus ? std::optional(clock.Now()) : std::nullopt;
}

bool Game::HasClockJumped(double expectedStep) const {
  return lastFrameAt_ && std::abs(WallClock::Get().Now() - *lastFrameAt_ - expectedStep) >= kShortestClockJump;
}

}  // namespace pomvel::game

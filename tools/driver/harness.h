#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input_event.h"
#include "game/scenes/game.h"
#include "tools/driver/widget_list.h"

namespace pomvel::game {

struct LoggedLine {
  /// "warning", "error" or "exception".
  std::string level;
  std::string text;
  /// What the line is about, where it says. The funnel's lines of progress are errors with the context "funnel".
  std::string context;

  void Fields(auto& field) {
    field("level", level);
    field("text", text);
    if (!context.empty()) field("context", context);
  }
};

/// Plays the very game that the window plays, with no display, no sound and a clock that moves with the frames.
/// Positions are pixels from the top left, as in a screenshot. What can't be done throws an `Error` that says why.
class Harness final : SoundOutput {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kStart = 1'700'000'000;

  /// Starts the game with its wall clock at `now`, and runs no frame. Without a data folder in the options it gets a
  /// temporary one, which lasts as long as the harness. Without `realTime`, no time passes within a frame.
  explicit Harness(GameOptions options = {}, double now = kStart, std::function<double()> realTime = {});
  /// As `Quit`.
  ~Harness() override;

  // The game's life

  /// As closing the window.
  void Quit();
  /// Ends the game without the loss of focus that makes it save.
  void Abandon() { game_.reset(); }
  /// Quits if the game is running, lets the wall clock move on, and starts again on the same data folder.
  void Restart(double secondsAway = 0);
  bool IsRunning() const { return game_.has_value(); }
  const std::filesystem::path& DataFolder() const { return options_.services.dataFolder; }

  // Time

  void RunFrame(double duration = kFrame);
  /// Whole frames, until at least that long has passed.
  void Wait(double seconds, double step = kFrame);
  /// Returns whether the condition came to hold in time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double patience = 10, double step = kFrame);
  /// Moves the wall clock, either way, without a frame.
  void Skip(double seconds) { clockStart_ += seconds; }
  double Now() const { return clockStart_ + elapsed_; }

  // The player. Each step is followed by a frame.

  void SetFocus(bool hasFocus);
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  /// Comes to rest before it lets go, so that nothing glides on.
  void Drag(Vec2 from, Vec2 to);
  void Wheel(Vec2 point, float steps);
  /// Puts the camera on a world point, within the limits of panning and zooming.
  void Look(Vec2 world, std::optional<float> size = std::nullopt);
  /// Taps where a world point is on screen.
  void TapWorld(Vec2 world) { Tap(PointOf(world)); }
  /// Taps the frontmost tappable widget that matches the key or sends it as its command.
  void TapWidget(std::string_view key);

  // What there is to see and hear. Keys are those of `WidgetView::Matches`.

  Vec2 PointOf(Vec2 world) const;
  /// Back to front.
  std::vector<WidgetView> FindWidgets(std::string_view key) const;
  bool Shows(std::string_view key) const { return !FindWidgets(key).empty(); }
  /// The frontmost match.
  WidgetView Widget(std::string_view key) const;
  std::string TextOf(std::string_view key) const { return Widget(key).text.value_or(""); }
  void Screenshot(const std::filesystem::path& file) const;
  /// The warnings and errors since the last call.
  std::vector<LoggedLine> TakeLog() { return std::exchange(log_, {}); }
  int TimesHeard(std::string_view sound) const;

 private:
  /// A folder that goes with all it holds.
  struct Scratch {
    std::filesystem::path path;
    ~Scratch();
  };

  void PlayEffect(std::string_view name, float) override { ++timesHeard_[std::string(name)]; }
  void LoopMusic(std::string_view name) override { PlayEffect(name, 1); }
  void SetMusicGain(float) override {}
  void SetPaused(bool) override {}

  void Start();
  Game& RunningGame();
  void Send(const InputEvent& event);
  void Hear(const LogLine& line);

  GameOptions options_;
  std::function<double()> realTime_;
  double clockStart_;
  double elapsed_ = 0;
  Vec2 mouse_{0};
  StringMap<int> timesHeard_;
  std::vector<LoggedLine> log_;
  LogListener listener_{LogLevel::kWarning, [this](const LogLine& line) { Hear(line); }};
  Scratch scratch_;
  std::optional<Game> game_;
};

}  // namespace pomvel::game

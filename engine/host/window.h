#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/event_translator.h"
#include "engine/host/main_loop.h"

struct SDL_Window;

namespace pomvel {

class Presenter;

struct WindowOptions {
  std::string title;
  /// A PNG file; the window does without when it is missing.
  std::filesystem::path icon;
  /// Without one, the screen's default size, or as much of it as the display has room for.
  std::optional<glm::ivec2> size;
};

/// The desktop window. It keeps `Screen` up to date, and takes SIGINT, SIGTERM and SIGHUP as requests to close. It
/// stays hidden until its first frame, so a game that fails to start shows nothing.
class Window final : public Host {
 public:
  /// Throws an `Error` of one line when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Where this desktop keeps a program's data. Makes the folder; throws an `Error` when it can't.
  static std::filesystem::path PreferredDataFolder(const std::string& program);

  std::vector<HostEvent> TakeEvents(double longestWait) override;
  void ShowFrame() override;
  double Now() const override;

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
  };

  void UpdateScreen();
  void KeepToDisplayRate();

  VideoSystem video_;
  std::shared_ptr<SDL_Window> window_;
  std::unique_ptr<Presenter> presenter_;
  EventTranslator translator_;
  double nextFrameAt_ = 0;
  bool hasBeenShown_ = false;
};

}  // namespace pomvel

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/service.h"

namespace pomvel {

struct Notification;

struct ServicesOptions {
  std::filesystem::path dataFolder;     ///< Made when it is missing.
  std::filesystem::path contentFolder;  ///< When given, it is the `ContentFolder` for this game.
  std::vector<std::string> commandLine;
  bool isVerbose = false;  ///< Plain lines go to the log file too.

  /// Unix seconds. Without one, the system's clock.
  std::function<double()> clock;
  /// The two ways out to the desktop (see desktop.h). Without them, links and notifications are only journalled.
  std::function<void(const std::string& url)> openLink;
  std::function<void(const Notification&)> showNotification;
};

/// Sets up every service for one game and holds its data folder against other games. Make it before the scene and
/// destroy it after, so that behaviours can use the services to their last moment.
class Services : public Service<Services> {
 public:
  /// Throws an `Error` of one line, fit for the terminal, when the data folder can't be written or is in use.
  explicit Services(ServicesOptions options);
  ~Services();

  /// Once a frame: delivers answers, plays the video, shows due notifications and notices changed files.
  /// `watchedSeconds` is how long the player has looked at the game since the last call: 0 while it has no focus.
  void Poll(float watchedSeconds);

 private:
  struct All;

  std::unique_ptr<All> all_;
};

}  // namespace pomvel

#include "services/system/desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "engine/base/content_folder.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "services/system/notifications.h"

namespace pomvel {
namespace {

/// Starts a program without a shell and without a voice on the game's terminal, and does not wait for it.
void Launch(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
  for (int output : {STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
  }

  pid_t child = 0;
  if (posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ) != 0) return;
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void OpenOnDesktop(const std::string& url) {
  // Without a scheme the desktop would take it for a file to run, or for an option.
  if (url.find(':') == url.npos || !SDL_isalpha(url.front())) return Log::Warning(fmt::format("not a link: '{}'", url));
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("can't open {}: {}", url, SDL_GetError()));
}

void NotifyOnDesktop(const Notification& notification) {
  const std::filesystem::path icon = std::filesystem::absolute(ContentFolder::Path() / "icon.png");
  Launch({"notify-send", "--icon=" + icon.string(), "--", notification.title, notification.text});
}

}  // namespace pomvel

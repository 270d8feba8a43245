/*
 * Starts the program: parses the command line, then prints the help or the version, or plays the
 * game. The parsed options travel in one `GameOptions` from `Run` to `Play`, which fills in the
 * folders that were left empty. Failures are thrown up to `main`, which prints their message and
 * turns them into the exit code.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>

#include "engine/base/content_folder.h"
#include "engine/base/errors.h"
#include "engine/host/speakers.h"
#include "engine/host/window.h"
#include "engine/render/texture.h"
#include "game/scenes/game.h"
#include "services/system/application.h"
#include "services/system/desktop.h"

namespace pomvel::game {
namespace {

constexpr const char* kTitle = "Pomvel Rails";

/// Left to itself, the allocator stops returning large blocks once it has seen one freed, and each change of level
/// would leave the old level's sheets in the process.
void ReturnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
  // 4 << 20 is 4 MiB. Blocks from that size on normally get a mapping of their own, which is given
  // back when they are freed.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

void Play(GameOptions options) {
  ServicesOptions& services = options.services;
  if (services.contentFolder.empty()) services.contentFolder = ContentFolder::Path();
  // Checked before the window opens, so a wrong folder ends in a message alone.
  if (!std::filesystem::is_directory(services.contentFolder / "Configs")) {
    throw Error(fmt::format("the game's content is not in {} (give --content)", services.contentFolder.string()));
  }

  // The window comes first: without a display, the data folder is never touched.
  Window window({kTitle, services.contentFolder / "icon.png", options.size});
  Speakers speakers;
  if (services.dataFolder.empty()) services.dataFolder = Window::PreferredDataFolder("pomvel-rails");
  services.openLink = OpenOnDesktop;
  services.showNotification = NotifyOnDesktop;
  ReturnLargeBlocksToTheSystem();
  Texture::DecodeAhead();

  // The clock starts at zero here, leaving out the time spent on startup. The game borrows the
  // window and the speakers, so both are declared before it and outlive it.
  Game game(options, speakers, [&window, start = window.Now()] { return window.Now() - start; });
  RunMainLoop(window, game);
}

void Run(const std::vector<std::string>& commandLine) {
  GameOptions options{.services = {.commandLine = commandLine}};
  bool wantsVersion = false;
  bool wantsHelp = false;
  std::vector<CommandLineOption> known = CommandLineFor(options);
  known.push_back({"--version", "", "print the version", [&](const auto&) { wantsVersion = true; }});
  known.push_back({"--help", "", "print this", [&](const auto&) { wantsHelp = true; }});
  // The first argument is the program's own name.
  ParseCommandLine(std::span(commandLine).subspan(1), known);

  // The help wins if both are asked for, and neither opens a window.
  if (wantsHelp) {
    fmt::print("Usage: pomvel [options]\n{}, an idle railway tycoon about sweets.\n\n{}", kTitle,
               DescribeOptions(known));
  } else if (wantsVersion) {
    fmt::print("{} {}\n", kTitle, Application::Version());
  } else {
    Play(std::move(options));
  }
}

}  // namespace
}  // namespace pomvel::game

int main(int argc, char** argv) {
  try {
    pomvel::game::Run({argv, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pomvel: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

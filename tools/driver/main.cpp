/*
 * Plays the game as a conversation over standard input and output. Options are parsed first, then
 * one Harness runs the game while each input line goes through Obey and comes back as one answer.
 * The loop ends when the input or the game does. An exception that leaves Run is reported on
 * standard error, with a failing exit code.
 */
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "engine/base/errors.h"
#include "engine/base/number_text.h"
#include "tools/driver/commands.h"
#include "tools/driver/harness.h"

namespace pomvel::game {
namespace {

constexpr std::string_view kHelp = R"(Usage: pomvel-drive [options]
Plays Pomvel Rails without a display: reads a command a line, and answers each with a line of JSON.
Without --data-dir it plays a new game and keeps nothing.

{}
Commands, with positions in pixels from the top left:
{})";

double ParseUnixSeconds(const std::string& text) {
  const std::optional<double> seconds = ParseNumber<double>(text);
  // An infinity or NaN would spoil every later reading of the clock, which adds elapsed time to
  // this start.
  if (!seconds || !std::isfinite(*seconds)) throw FormatError("expected a number of seconds since 1970");
  return *seconds;
}

void Run(const std::vector<std::string>& commandLine) {
  GameOptions options{.services = {.commandLine = commandLine}};
  double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  bool wantsHelp = false;
  std::vector<CommandLineOption> known = CommandLineFor(options);
  known.push_back({"--now", "UNIX_SECONDS", "where the wall clock starts",
                   [&](const std::string& text) { now = ParseUnixSeconds(text); }});
  known.push_back({"--help", "", "print this", [&](const auto&) { wantsHelp = true; }});
  ParseCommandLine(std::span(commandLine).subspan(1), known);
  if (wantsHelp) return fmt::print(kHelp, DescribeOptions(known), DescribeCommands());

  Harness game(options, now);
  // Checks the game first, so a command that ends it doesn't leave the loop waiting for another
  // line.
  for (std::string line; game.IsRunning() && std::getline(std::cin, line);) {
    // The flush lets a caller on a pipe read this answer before sending the next command.
    std::cout << Obey(game, line) << std::endl;
  }
}

}  // namespace
}  // namespace pomvel::game

int main(int argc, char** argv) {
  try {
    pomvel::game::Run({argv, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pomvel-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

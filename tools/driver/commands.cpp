/*
 * Turns a line of text into a call on the harness, and the outcome into a line of JSON. Obey trims
 * and times the line, and Run splits off the name, finds it in the command table, checks the
 * number of parameters and calls the entry's function. That function reads its parameters from a
 * Call and puts its answers into the same Call. Failures travel as exceptions until Obey makes
 * them an answer. The help text comes from the same table, so a new entry is described as soon as
 * it can be run.
 */
#include "tools/driver/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/base/errors.h"
#include "engine/base/number_text.h"
#include "services/records/json.h"
#include "tools/driver/game_state.h"
#include "tools/driver/harness.h"

namespace pomvel::game {
namespace {

/// What follows a command's name, and the fields of its answer.
class Call {
 public:
  // Blanks in a row leave empty words after the split, and these must go, or they would count as
  // parameters.
  explicit Call(std::string_view text) : text_(text) { std::erase(words_, ""); }

  const std::string& Text() const { return text_; }
  std::size_t Count() const { return words_.size(); }

  // The index must be below Count(), which Accepts has checked by the time a command runs.
  double Number(std::size_t index) const {
    constexpr double kLargest = 1e15;
    const std::optional<double> number = ParseNumber<double>(words_[index]);
    // The comparison is negated so that NaN, which compares false with everything, is refused as
    // well.
    if (!number || !(std::abs(*number) <= kLargest)) throw FormatError("'" + words_[index] + "' is not a number");
    return *number;
  }
  std::optional<double> NumberIfAny(std::size_t index) const {
    return index < Count() ? std::optional(Number(index)) : std::nullopt;
  }
  Vec2 Point() const { return {Number(0), Number(1)}; }
  bool Switch() const {
    if (text_ != "on" && text_ != "off") throw FormatError("expected on or off");
    return text_ == "on";
  }

  // Each field starts with a comma because Obey puts the fields straight after `ms`: a log without
  // lines adds `,"lines":[]`.
  void Answer(std::string_view name, const auto& value) { fields_ += "," + ToJson(name) + ":" + ToJson(value); }
  void AnswerWithFieldsOf(auto record) {
    VisitFields(record, [this](std::string_view name, const auto& value) { Answer(name, value); });
  }
  const std::string& Fields() const { return fields_; }

 private:
  // Has to stay declared before the words, whose initializer reads it.
  std::string text_;
  std::vector<std::string> words_ = Split(Replace(text_, "\t", " "), ' ');
  std::string fields_;
};

struct Command {
  std::string_view name;
  /// Optional ones are in brackets. FILE takes the rest of the line.
  std::string_view parameters;
  std::string_view help;
  void (*run)(Harness& game, Call& call);

  // Counts the words of the parameter text in the same way as those of the call, and lets one be
  // absent for each bracket. For `X Y [SIZE]` that is at most 3 words and at least 2.
  bool Accepts(const Call& call) const {
    if (parameters == "FILE") return call.Count() > 0;
    const std::size_t most = Call(parameters).Count();
    return call.Count() <= most && call.Count() + std::ranges::count(parameters, '[') >= most;
  }
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS [STEP]", "run frames of STEP seconds (default: 1/60)",
     [](Harness& game, Call& call) { game.Wait(call.Number(0), call.NumberIfAny(1).value_or(Harness::kFrame)); }},
    {"tap", "X Y", "press and release, with a frame after each",
     [](Harness& game, Call& call) { game.Tap(call.Point()); }},
    {"press", "X Y", "press the mouse button", [](Harness& game, Call& call) { game.Press(call.Point()); }},
    {"move", "X Y", "move the mouse", [](Harness& game, Call& call) { game.Move(call.Point()); }},
    {"release", "", "release the mouse button", [](Harness& game, Call&) { game.Release(); }},
    {"click", "WIDGET", "tap a widget by its name, its command or the end of its path",
     [](Harness& game, Call& call) { game.TapWidget(call.Text()); }},
    {"wheel", "X Y STEPS", "turn the mouse wheel; positive steps zoom in and scroll up",
     [](Harness& game, Call& call) { game.Wheel(call.Point(), static_cast<float>(call.Number(2))); }},
    {"look", "X Y [SIZE]", "put the camera on a world point",
     [](Harness& game, Call& call) { game.Look(call.Point(), call.NumberIfAny(2)); }},
    {"focus", "on|off", "give or take the window's focus",
     [](Harness& game, Call& call) { game.SetFocus(call.Switch()); }},
    {"skip", "SECONDS", "move the wall clock, either way, without a frame",
     [](Harness& game, Call& call) { game.Skip(call.Number(0)); }},
    {"shot", "FILE", "draw the current frame into a PNG",
     [](Harness& game, Call& call) { game.Screenshot(call.Text()); }},
    {"log", "", "the warnings and errors since the last time",
     [](Harness& game, Call& call) { call.Answer("lines", game.TakeLog()); }},
    {"widgets", "", "every widget that is on screen",
     [](Harness&, Call& call) { call.Answer("widgets", ListWidgets()); }},
    {"state", "", "the game's state", [](Harness&, Call& call) { call.AnswerWithFieldsOf(ReadGameState()); }},
    {"quit", "", "as closing the window", [](Harness& game, Call&) { game.Quit(); }},
};

std::string Run(Harness& game, std::string_view line) {
  // Without a blank the search gives npos, and the whole line is the name. An empty line gives an
  // empty name, which ends as an unknown command.
  const std::string_view name = line.substr(0, line.find_first_of(" \t"));
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw ArgumentError(fmt::format("unknown command '{}'", name));
  // For `look 30 -42 12` this leaves `30 -42 12`, so Number(0) is 30 and NumberIfAny(2) is 12.
  Call call(Trim(line.substr(name.size())));
  if (!command->Accepts(call)) throw ArgumentError(fmt::format("usage: {} {}", name, command->parameters));
  command->run(game, call);
  return call.Fields();
}

}  // namespace

std::string Obey(Harness& game, std::string_view line) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  try {
    const std::string fields = Run(game, Trim(line));
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    // Doubled braces print as single ones. The last placeholder needs no comma before it, since
    // the fields are either empty or bring their own.
    return fmt::format(R"({{"ok":true,"ms":{:.3f}{}}})", took.count(), fields);
  } catch (const std::exception& error) {
    return fmt::format(R"({{"ok":false,"error":{}}})", ToJson(std::string_view(error.what())));
  }
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : kCommands) {
    // Pads the name and parameters to 22 characters: `wait SECONDS [STEP]` has 19 and gets 3
    // spaces. Longer ones are not cut, and push their help to the right.
    text += fmt::format("  {:<22}{}\n", fmt::format("{} {}", command.name, command.parameters), command.help);
  }
  return text;
}

}  // namespace pomvel::game

// Random inputs, from a new game or from a save at any later stage. Nothing may be logged, no number may go wrong, and
// wherever the inputs lead there must be a way on.

#include <fmt/format.h>

#include "engine/render/frame.h"
#include "tests/torture/campaign.h"
#include "tests/torture/head_start.h"
#include "tests/torture/inspection.h"
#include "tests/torture/monkey.h"

namespace pomvel::game::torture {
namespace {

constexpr int kInputsPerSearchForAWayOn = 150;
/// The first picture after a start takes as long as hundreds of inputs.
constexpr int kInputsPerPicture = 5000;

Progress AnyProgress(Dice& dice) {
  return {.level = dice.Roll(0, kLevels - 1),
          .era = dice.Roll(1, kEras),
          .upgrades = dice.Roll(1, 40),
          .wealth = dice.Magnitude(1e-6, 1e6),
          .gems = std::floor(dice.Magnitude(1, 1e4)),
          .hasRefineries = !dice.OneIn(3)};
}

void Play(Round& round) {
  auto& [dice, count, folder, report] = round;
  Harness game(PlayingIn(folder), Harness::kStart, dice.OneIn(2) ? SlowMachine() : std::function<double()>());
  const bool isNewGame = dice.OneIn(4);
  if (!isNewGame) {
    GiveHeadStart(game, AnyProgress(dice));
    game.Restart();
  }
  report.Count(isNewGame ? "rounds from a new game" : "rounds from an advanced save");
  game.RunFrame();

  Monkey monkey(game, dice);
  for (int input = 1; input <= count; ++input) {
    report.place = fmt::format("input {}", input);
    report.Count("inputs");
    report.Count(monkey.Act());
    if (dice.OneIn(kInputsPerSearchForAWayOn)) {
      report.Count("searches for a way on");
      if (!monkey.FindAWayOn()) return report.Fault(NoWayOn(game));
    }
    if (dice.OneIn(kInputsPerPicture)) DrawFrameOffscreen();
    InspectLog(game, report);
    InspectNumbers(report);
  }
}

}  // namespace

Campaign RandomInputs(const std::filesystem::path&) { return {.countPerRound = 2000, .patience = 600, .play = Play}; }

}  // namespace pomvel::game::torture

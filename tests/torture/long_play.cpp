// Hours of play in one process, round and round the fully built levels. Pools and caches may fill during the first
// half; in the second, nothing may keep growing. Every queue, listener and routine lives on the heap, so the heap's
// size watches them all.

#include <fmt/format.h>
#include <malloc.h>

#include <limits>

#include "services/storage/rotating_file.h"
#include "tests/game/play/sight.h"
#include "tests/torture/campaign.h"
#include "tests/torture/head_start.h"
#include "tests/torture/inspection.h"
#include "tests/torture/monkey.h"

namespace pomvel::game::torture {
namespace {

constexpr int kMinutesPerVisit = 2;
constexpr int kInputsPerVisit = 60;
constexpr double kFrame = 0.1;

struct Measure {
  std::string_view name;
  std::size_t (*take)();
  /// By how much its peak may still rise in the second half: in a short run, some screens first open then.
  std::int64_t slack;
};

constexpr Measure kMeasures[] = {
    {"scene objects", [] { return Scene::Current().ObjectCount(); }, 1000},
    {"KB on the heap", [] { return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; }, 4096},
};

/// The log and the journal are each two files at most, and the store has a write-ahead log.
void InspectFiles(const std::filesystem::path& folder, Report& report) {
  constexpr std::uintmax_t kLargestFolder = 8 * RotatingFile::kFullSize;
  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    total += file.file_size();
    report.Peak("KB in " + file.path().filename().string(), static_cast<std::int64_t>(file.file_size() / 1024));
  }
  if (total > kLargestFolder) report.Fault("the data folder keeps growing");
}

void Visit(Harness& game, Round& round, int level) {
  const double end = game.Now() + kMinutesPerVisit * 60;
  TravelTo(game, level);
  Monkey monkey(game, round.dice, Monkey::Habits::kStaysInTheGame);
  for (int input = 0; input < kInputsPerVisit; ++input) monkey.Act();
  if (!monkey.FindAWayOn()) throw Error(NoWayOn(game));
  game.Wait(std::max(0.0, end - game.Now()), kFrame);
}

void Play(Round& round) {
  Report& report = round.report;
  GameOptions options = PlayingIn(round.folder);
  options.services.isVerbose = true;
  Harness game(options);
  for (int level = 0; level < kLevels; ++level) GiveHeadStart(game, {.level = level, .era = kEras, .gems = 1e4});

  const auto nameOf = [](const Measure& measure, bool isLate) {
    return fmt::format("{}, {} half", measure.name, isLate ? "second" : "first");
  };
  const int visits = round.count / kMinutesPerVisit;
  for (int visit = 0; visit < visits; ++visit) {
    report.place = fmt::format("minute {}", visit * kMinutesPerVisit);
    Visit(game, round, visit % kLevels);
    report.Count("minutes", kMinutesPerVisit);
    report.Count("changes of level");
    InspectLog(game, report);
    InspectNumbers(report);
    InspectFiles(round.folder, report);
    for (const Measure& measure : kMeasures) {
      report.Peak(nameOf(measure, visit >= visits / 2), static_cast<std::int64_t>(measure.take()));
    }
  }

  for (const Measure& measure : kMeasures) {
    const std::int64_t early = report.peaks[nameOf(measure, false)];
    if (report.peaks[nameOf(measure, true)] > early + measure.slack)
      report.Fault(fmt::format("ever more {}", measure.name));
  }
}

}  // namespace

Campaign LongPlay(const std::filesystem::path&) {
  return {.countPerRound = std::numeric_limits<int>::max(), .patience = 3 * 3600, .play = Play};
}

}  // namespace pomvel::game::torture

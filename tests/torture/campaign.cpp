/*
 * Splits a campaign into rounds, plays each in a child process and adds up their reports. The
 * child hands its report back as JSON through shared memory, which the parent reads only after an
 * exit status of 0.
 */
#include "tests/torture/campaign.h"

#include <fmt/format.h>

#include <csignal>

#include "services/records/json.h"
#include "tests/support/temporary_folder.h"
#include "tests/torture/process.h"

namespace pomvel::game::torture {
namespace {

constexpr std::size_t kLongestReport = 1 << 20;

Report PlayApart(const Campaign& campaign, std::uint64_t seed, int count) {
  const TemporaryFolder folder;
  // The copy below writes no terminator, so the extra byte stays free to end even the longest
  // text.
  const SharedMemory answer(kLongestReport + 1);
  const auto play = [&] {
    Round round{Dice(seed), count, folder.Path()};
    try {
      campaign.play(round);
    } catch (const std::exception& error) {
      round.report.Fault(fmt::format("thrown: {}", error.what()));
    }
    ToJson(round.report).copy(answer.As<char>(), kLongestReport);
  };

  const int status = RunInChildProcess(play, campaign.patience);
  if (status == 0) return FromJson<Report>(answer.As<char>());
  // Starts afresh, as a child that died may not have written its report. Whatever it had counted
  // is lost.
  Report report;
  report.Fault(
      fmt::format("round {} {}", seed, status == -SIGALRM ? "hangs" : fmt::format("ends with status {}", status)));
  return report;
}

}  // namespace

Report Run(const Campaign& campaign, std::uint64_t seed, int count) {
  Report total;
  // A count of 25 with 10 per round plays 10, 10 and 5 on three successive seeds. The loop ends
  // only if countPerRound is above zero.
  for (; count > 0; count -= campaign.countPerRound, ++seed) {
    const Report round = PlayApart(campaign, seed, std::min(count, campaign.countPerRound));
    for (const auto& [what, times] : round.counts) total.Count(what, times);
    for (const auto& [what, value] : round.peaks) total.Peak(what, value);
    for (const auto& [what, place] : round.faults) {
      if (total.faults.try_emplace(what, place).second) fmt::print("FAULT {}\n  seed {}, {}\n", what, seed, place);
    }
  }
  return total;
}

}  // namespace pomvel::game::torture

/*
 * Runs one campaign and turns its report into an exit status. The campaign is looked up by name in
 * kCampaigns, built around a temporary folder and handed to Run with the seed and the count. The
 * report that comes back is printed as totals, peaks and a number of faults, and success means
 * that it holds no fault.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/number_text.h"
#include "tests/support/temporary_folder.h"
#include "tests/torture/campaign.h"

namespace pomvel::game::torture {
namespace {

constexpr std::string_view kUsage = R"(Usage: pomvel-torture CAMPAIGN SEED COUNT
Tries to break the shipped game, and fails if it can. A fault names the seed that plays its round again.

  inputs     COUNT random inputs, from new games and advanced saves   (in full: 1000000)
  kills      COUNT SIGKILLs of a running game                         (500)
  saves      COUNT damaged saves                                      (5000)
  documents  COUNT damaged configuration files and maps               (5000)
  day        COUNT minutes of play with changes of level              (1440)
)";

// The names must match those in kUsage. Each function builds its campaign when called, which has
// to wait until there is a folder to give it.
constexpr std::pair<std::string_view, Campaign (*)(const std::filesystem::path&)> kCampaigns[] = {
    {"inputs", RandomInputs},        {"kills", Kills},  {"saves", DamagedSaves},
    {"documents", DamagedDocuments}, {"day", LongPlay},
};

bool Torture(std::string_view name, std::optional<int> seed, std::optional<int> count) {
  const auto campaign = std::ranges::find(kCampaigns, name, [](const auto& entry) { return entry.first; });
  // A wrong call ends in the same exit status as a campaign that found faults; the usage on stderr
  // tells them apart.
  if (campaign == std::end(kCampaigns) || !seed || !count) {
    fmt::print(stderr, "{}", kUsage);
    return false;
  }

  const TemporaryFolder folder;
  const Report report = Run(campaign->second(folder.Path()), *seed, *count);
  for (const auto& [what, times] : report.counts) fmt::print("{:>9} {}\n", times, what);
  for (const auto& [what, value] : report.peaks) fmt::print("{:>9} at most: {}\n", value, what);
  // Faults are keyed by kind, so one that shows in many places counts once.
  fmt::print("{:>9} faults\n", report.faults.size());
  return report.faults.empty();
}

}  // namespace
}  // namespace pomvel::game::torture

int main(int argc, char** argv) {
  using pomvel::ParseNumber;
  // Asking past the last argument gives empty text instead of reading beyond argv.
  const auto argument = [&](int index) { return index < argc ? argv[index] : ""; };
  const bool hasHeld =
      pomvel::game::torture::Torture(argument(1), ParseNumber<int>(argument(2)), ParseNumber<int>(argument(3)));
  return hasHeld ? EXIT_SUCCESS : EXIT_FAILURE;
}

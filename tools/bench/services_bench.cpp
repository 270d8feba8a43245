#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/ordered_map.h"
#include "services/records/json.h"
#include "services/storage/preferences.h"
#include "tests/support/temporary_folder.h"

namespace pomvel {
namespace {

/// Stores 80 records of 50 amounts each, which is more than the largest level saves. Reports the slowest flush too,
/// because that is the one a player would notice.
void StoreALargeSave(benchmark::State& state) {
  const TemporaryFolder folder;
  Preferences store(folder.Path() / "preferences.sqlite3");
  OrderedMap<std::string, std::vector<double>> record{{"amounts", std::vector(50, 1000.0 / 3)}};
  std::vector<std::string> texts(80);
  std::chrono::duration<double, std::milli> slowest{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (std::string& text : texts) {
      record.at("amounts").front() += 1.0 / 7;
      text = ToJson(record);
    }
    store.SetString("state", ToJson(texts));
    store.Flush();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(taken.count());
    slowest = std::max<decltype(slowest)>(slowest, taken);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // Autosaves never come back to back.
  }
  state.counters["bytes"] = static_cast<double>(store.GetString("state").size());
  state.counters["slowest_ms"] = slowest.count();
}
BENCHMARK(StoreALargeSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

void ParseALargeDocument(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += fmt::format("entry{}: {{cost: level * 2, time: 1.5, icon: star}}\n", i);
  for (auto _ : state) benchmark::DoNotOptimize(Document::ParseYaml(text, "large.yaml"));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ParseALargeDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pomvel

/*
 * Measures the game's economy: catching up on three days away, and evaluating a single formula.
 * For the first, WriteLevel generates the configuration and map of a level of any size into a
 * temporary folder, and BusyLevel starts the game on it and waits until it simulates. Only the
 * catching up is timed and its allocations counted. Verify then checks that goods came out of the
 * end of a chain, since an idle level would give a meaningless result.
 */
#include <fmt/format.h>

#include "engine/base/content_folder.h"
#include "engine/scene/engine.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/model/economy/storage.h"
#include "game/model/map/map_loader.h"
#include "game/model/map/transport.h"
#include "game/model/time/game_time.h"
#include "services/records/json.h"
#include "services/storage/preferences.h"
#include "tests/support/temporary_folder.h"
#include "tools/bench/allocations.h"
#include "tools/driver/harness.h"

namespace pomvel::game {
namespace {

constexpr float kThreeDays = 3 * 24 * 3600;
constexpr int kChains = 4;
/// The buildings of a land besides its station, by their place in its chain of three goods.
constexpr int kTiers[] = {0, 0, 0, 0, 0, 1, 1, 1, 2};

// Ends inside `resources`, so the generated goods, indented by two spaces, continue that mapping.
constexpr std::string_view kGlobalHead = R"(
globalPersistPrefix: global_
levels: {level0: {integerId: 0}}
tutorials: {shortArrow: {}}
.good: &good
  autoConvertInto: coin
  autoConvertIntoMeta: true
  autoConvertFactor: base * convertFactorBonusRel + convertFactorBonusAbs
resources:
  coin: {text: coin}
)";

// The entries starting with a dot are templates, which the generated ones merge with `<<`. An
// anchor has to precede its use, so this text goes first. The zero `base` and `pace` are
// placeholders that each building and line overrides with its own variables.
constexpr std::string_view kLevelHead = R"(
mapFilename: level0
persistPrefix: level0_
variables: {base: 0, pace: 0, coinBoost: 1, speedBoost: 1}
globalSellMultiplier: coinBoost
baseIncomePerHour: {coin: 100 * coinBoost}
eras: {era1: {id: 1, start_year: 1840, end_year: 1850, era_points_required: 100, train: cart}}
trains: {cart: {asset: map1_area1_vehicles1_0}}
boosters:
  coins: {variable: coinBoost, variable_on: 2, variable_off: 1, initialDuration: 7200}
  speed: {variable: speedBoost, variable_on: 2, variable_off: 1, initialDuration: 600}
.station: &station {type: STATION, hasUnlimitedOwnStorage: true, canAutoConvertOnInput: true}
.works: &works
  initialLevel: 25
  hasUnlimitedOwnStorage: true
  canProduceResource: true
  produceTime: pace / speedBoost / nodeProductionSpeedBonusRel
  produceAmount: {era1: base * level * 2 ^ math.floor(level / 25)}
.line: &line
  initialLevel: 25
  duration: pace / speedBoost / transportSpeedBonusRel
  storageCapacity: {era1: base * level * 1.07 ^ level}
.achievement: &achievement {progressGoal: base * 10 ^ level, variables: {base: 50}, autoReward: {coin: level}}
)";

// Lands share four chains in rotation, so lands 0 and 4 both make good0_0.
std::string Good(int land, int tier) { return fmt::format("good{}_{}", land % kChains, tier); }

/// Lands of a station, nine buildings and their nine lines, all running, with batches and trips of 3 to 12 s.
void WriteLevel(const TemporaryFolder& content, int lands) {
  std::string resources;
  std::string achievements;
  // Twelve goods, each with another base: number 5 is good1_2 with a base of 6.
  for (int good = 0; good < kChains * 3; ++good) {
    const std::string id = Good(good / 3, good % 3);
    resources += fmt::format("  {}: {{<<: *good, variables: {{base: {}}}}}\n", id, good + 1);
    achievements += fmt::format("  {0}: {{<<: *achievement, resourceId: {0}}}\n", id);
  }

  std::string nodes;
  std::string lines;
  MapLoader::Data map;
  for (int land = 0; land < lands; ++land) {
    const Vec3 station(0, 20 * land, 0);
    map.Nodes.push_back({station, fmt::format("station{}", land)});
    nodes += fmt::format("  {}: *station\n", map.Nodes.back().Name);

    // The name is made before `place` moves on, so works0_1 stands 10 from its station and
    // works0_2 stands 20.
    for (int place = 1; const int tier : kTiers) {
      const std::string name = fmt::format("works{}_{}", land, place);
      const Vec3 way(10 * place++, 0, 0);
      map.Nodes.push_back({station + way, name});
      // The line starts at the station, and its points are relative to it.
      map.Transports.push_back({{station, "line_" + name}, {Vec3(0), way}});

      // Spreads the times so that the buildings do not all finish together. The first building is
      // node 2: 74 % 90 gives a pace of 10.4, and its line gets 15 - 10.4 = 4.6.
      const double pace = 3 + static_cast<double>(map.Nodes.size() * 37 % 90) / 10;
      // The refinery text carries further keys, which land in the same mapping behind `type`. A
      // refinery consumes the good one tier below its own, from the same chain.
      const std::string kind =
          tier == 0 ? "PRODUCTION" : "REFINERY, canConsumeResource: true, consumeResourceId: " + Good(land, tier - 1);
      nodes += fmt::format(
          "  {0}: {{<<: *works, type: {1}, produceResourceId: {2}, mainResourceId: {2}, variables: {{base: 1, pace: "
          "{3}}}}}\n",
          name, kind, Good(land, tier), pace);
      lines += fmt::format("  line_{}: {{<<: *line, mainResourceId: {}, variables: {{base: 3, pace: {}}}}}\n", name,
                           Good(land, tier), 15 - pace);
    }
  }

  content.Write("Configs/global.yaml", std::string(kGlobalHead) + resources);
  content.Write("Configs/level0.yaml",
                fmt::format("{}achievements:\n{}nodes:\n{}transports:\n{}", kLevelHead, achievements, nodes, lines));
  content.Write("Configs/loca_en.yaml", "coin: Coins");
  content.Write("Maps/level0.json", ToJson(map));
}

/// The real game, in such a level.
class BusyLevel {
 public:
  explicit BusyLevel(int lands) {
    // The baked assets are linked from the real content, so only the configuration and the map are
    // made up. All of it has to be in place before the game starts.
    for (const char* baked : {"Sheets", "Fonts", "Sounds"}) {
      std::filesystem::create_directory_symlink(ContentFolder::Path() / baked, content_.Path() / baked);
    }
    WriteLevel(content_, lands);
    game_.emplace(GameOptions{.services = {.contentFolder = content_.Path()}});
    Preferences::Get().SetInt("agb", 1);
    if (!game_->WaitUntil([] { return App::Instance() && App::Instance()->IsSimulating(); }))
      throw Error("the level did not start");

    // All but the finished goods are stored, so that the refineries have work.
    for (const Ref<Transport>& line : Scene::Current().FindAll<Transport>()) {
      // Goods of tier 2 are the finished ones; nothing here consumes them.
      if (!line->Config->mainResourceId.ends_with("_2")) line->CurrentMode = Transport::NodeMode::STORE;
    }
    // Lets the new modes take hold for a moment, then drops the log of the start so that Verify
    // sees only what came later.
    game_->Wait(1);
    game_->TakeLog();
  }

  /// A level that does not run would be quick to measure.
  void Verify(benchmark::State& state) {
    // Any line that is neither a warning nor from the funnel counts as an error, whatever its
    // level.
    const std::vector<LoggedLine> log = game_->TakeLog();
    const auto error = std::ranges::find_if(
        log, [](const LoggedLine& line) { return line.level != "warning" && line.context != "funnel"; });
    if (error != log.end()) state.SkipWithError(error->text.c_str());
    // The last good of the last chain needs both tiers before it, so a total above zero shows that
    // the chain ran through. This takes at least four lands.
    if (!(Global::Instance()->TotalProduction->Get(Good(kChains - 1, 2)) > 0)) state.SkipWithError("a chain is idle");
  }

 private:
  // Declared before the game, so the folder outlives it.
  TemporaryFolder content_;
  std::optional<Harness> game_;
};

/// By number of buildings, with the save that ends it.
void CatchUpThreeDays(benchmark::State& state) {
  // A land has ten buildings, its station and nine works: 40 makes 4 lands and 400 makes 40.
  BusyLevel level(static_cast<int>(state.range() / 10));
  {
    // The inner block ends the count before Verify allocates anything.
    const CountAllocations count(state);
    // The level is not reset in between: each iteration carries on from where the last one ended.
    for (auto _ : state) Global::Instance()->GameTime->DoFastForwardFor(kThreeDays, nullptr);
  }
  level.Verify(state);
}
BENCHMARK(CatchUpThreeDays)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

/// With as many registers as a level has, one of which moves by `change` each time.
void EvaluateFormula(benchmark::State& state, double change) {
  Engine engine;
  NamedRegisters vars({{"base", 4}, {"growth", 1.07}, {"level", 1}});
  // Seventeen fillers bring the registers to twenty; the formula reads none of them.
  for (int i = 0; i < 17; ++i) vars.Set(NamedRegisters::RegisterName(fmt::format("other{}", i)), i);
  const int level = NamedRegisters::RegisterName("level");
  const DynamicNumber formula("benchmark", "base * level * growth ^ level", 0);

  const CountAllocations count(state);
  for (auto _ : state) {
    // With a change of 1 the level climbs to 100 and starts again at 1, so the formula gets a new
    // input each time. With 0 it is set to the same 1 over and over, which shows what an unchanged
    // register costs.
    vars.Set(level, vars.Get(level) < 100 ? vars.Get(level) + change : 1);
    benchmark::DoNotOptimize(formula.Eval(vars));
  }
}
BENCHMARK_CAPTURE(EvaluateFormula, changed_registers, 1);
BENCHMARK_CAPTURE(EvaluateFormula, same_registers, 0);

}  // namespace
}  // namespace pomvel::game

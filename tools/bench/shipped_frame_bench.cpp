#include <benchmark/benchmark.h>

#include "engine/render/frame.h"
#include "engine/render/software/software_painter.h"
#include "engine/render/texture.h"
#include "game/app/app.h"
#include "services/storage/preferences.h"
#include "tools/driver/harness.h"

namespace pomvel::game {
namespace {

/// Takes a game that has just started to its map, as for a player who knows the terms and the tutorial.
bool ReachMap(Harness& game, benchmark::State& state) {
  for (const char* key : {"agb", "tut"}) Preferences::Get().SetInt(key, 1);
  const bool hasArrived = game.WaitUntil([] { return App::Instance() && App::Instance()->IsSimulating(); });
  if (!hasArrived) state.SkipWithError("the game never reached its map");
  return hasArrived;
}

/// Logic and drawing of the first level at 540x960, standing still (0) or zooming (1).
void ShippedSoftwareFrame(benchmark::State& state) {
  Harness game;
  if (!ReachMap(game, state)) return;
  SoftwarePainter painter;
  DrawFrame(painter);
  int step = 0;
  for (auto _ : state) {
    game.Look({30, -42}, 24 - static_cast<float>(state.range(0) * (step++ % 57)) / 4);
    DrawFrame(painter);
  }
}
BENCHMARK(ShippedSoftwareFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// From the start of the game to the first picture of its map.
void ShippedLaunch(benchmark::State& state) {
  for (auto _ : state) {
    Texture::DecodeAhead();
    Harness game;
    if (!ReachMap(game, state)) return;
    benchmark::DoNotOptimize(DrawFrameOffscreen());
  }
}
BENCHMARK(ShippedLaunch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pomvel::game

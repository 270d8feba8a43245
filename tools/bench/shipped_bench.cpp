// What a player waits for, on the largest level that ships, with everything in it built and running.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/render/frame.h"
#include "engine/render/software/software_painter.h"
#include "engine/render/texture.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "tests/game/play/hands.h"
#include "tests/game/play/sight.h"
#include "tests/support/temporary_folder.h"
#include "tests/torture/head_start.h"
#include "tools/bench/allocations.h"

namespace pomvel::game {
namespace {

constexpr torture::Progress kFullyBuilt{.level = 1, .era = torture::kEras, .upgrades = 50};
constexpr double kThreeDays = 3 * 24 * 3600;
/// As far out as the badges still show.
constexpr float kWideView = 24;

/// Where the refinery with the most buildings around it stands.
Vec2 BusiestRefinery() {
  const std::vector<Ref<Node>> buildings = sight::Uncovered();
  const auto neighbours = [&](const Ref<Node>& building) -> std::ptrdiff_t {
    if (!building->Config->canConsumeResource) return 0;
    return std::ranges::count_if(buildings, [&](const Ref<Node>& other) {
      return glm::distance(sight::MiddleOf(*other), sight::MiddleOf(*building)) < kWideView / 2;
    });
  };
  return sight::MiddleOf(*std::ranges::max(buildings, {}, neighbours));
}

/// Fails the benchmark if the game has complained by the end: a broken level would be quick to measure.
class BuiltLevel {
 public:
  explicit BuiltLevel(benchmark::State& state) : state_(state) {
    torture::GiveHeadStart(game, kFullyBuilt);
    for (const Ref<Transport>& line : sight::Uncovered<Transport>()) {
      if (line->Config->canSwitchMode) line->CurrentMode = Transport::NodeMode::STORE;
    }
    middle = BusiestRefinery();
    game.Look(middle, kWideView);
    game.Wait(30, 0.1);
    if (game.Shows("UIFeedback/button_close")) game.TapWidget("UIFeedback/button_close");
    game.Wait(1);
  }

  ~BuiltLevel() {
    if (const std::string complaints = sight::Complaints(game); !complaints.empty()) {
      state_.SkipWithError(complaints.c_str());
    }
  }

  void OpenPopup() {
    game.TapWorld(middle);
    game.Wait(1);
    if (!sight::IsShowing(Global::Instance()->UIPopupRefinery)) state_.SkipWithError("the popup did not open");
  }

  TemporaryFolder data;
  Harness game{torture::PlayingIn(data.Path())};
  Vec2 middle{0};

 private:
  benchmark::State& state_;
};

void ShippedLogicWithAPopup(benchmark::State& state) {
  BuiltLevel level(state);
  level.OpenPopup();
  const CountAllocations count(state);
  for (auto _ : state) level.game.RunFrame();
}
BENCHMARK(ShippedLogicWithAPopup)->Unit(benchmark::kMillisecond);

enum class View { kStill, kPopup, kPanning, kZooming };

/// Logic and drawing at 540x960.
void ShippedSoftwareFrame(benchmark::State& state, View view) {
  BuiltLevel level(state);
  if (view == View::kPopup) level.OpenPopup();
  SoftwarePainter painter;
  DrawFrame(painter);
  float angle = 0;
  for (auto _ : state) {
    angle += 0.03f;
    if (view == View::kPanning) {
      level.game.Look(level.middle + Vec2(10 * std::cos(angle), 25 * std::sin(angle)));
    } else if (view == View::kZooming) {
      level.game.Look(level.middle, kWideView - 16 * std::abs(std::sin(angle)));
    } else {
      level.game.RunFrame();
    }
    DrawFrame(painter);
  }
}
BENCHMARK_CAPTURE(ShippedSoftwareFrame, still, View::kStill)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedSoftwareFrame, popup, View::kPopup)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedSoftwareFrame, panning, View::kPanning)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedSoftwareFrame, zooming, View::kZooming)->Unit(benchmark::kMillisecond);

/// From the return of the focus to the offer of what was earned.
void ShippedCatchUpThreeDays(benchmark::State& state) {
  BuiltLevel level(state);
  Harness& game = level.game;
  for (auto _ : state) {
    state.PauseTiming();
    Hands(game).Arrive();
    game.SetFocus(false);
    game.Skip(kThreeDays);
    state.ResumeTiming();

    game.SetFocus(true);
    if (!game.WaitUntil([] { return sight::IsShowing(Global::Instance()->UIIdleCash); })) {
      state.SkipWithError("nothing was earned");
    }
  }
}
BENCHMARK(ShippedCatchUpThreeDays)->Unit(benchmark::kMillisecond);

void ShippedAutosave(benchmark::State& state) {
  BuiltLevel level(state);
  for (auto _ : state) {
    state.PauseTiming();
    level.game.Wait(1, 0.1);  // So that there is something new to write.
    state.ResumeTiming();
    App::Instance()->DoSave();
  }
}
BENCHMARK(ShippedAutosave)->Unit(benchmark::kMillisecond)->Iterations(200);

/// From the start of the game after three days away, past the earnings, to the first picture of the map.
void ShippedLaunch(benchmark::State& state) {
  BuiltLevel level(state);
  for (auto _ : state) {
    state.PauseTiming();
    level.game.Quit();
    state.ResumeTiming();

    Texture::DecodeAhead();
    level.game.Restart(kThreeDays);
    Hands(level.game).Arrive();
    benchmark::DoNotOptimize(DrawFrameOffscreen());
  }
}
BENCHMARK(ShippedLaunch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace pomvel::game

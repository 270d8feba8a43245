/*
 * Times one engine frame over a large scene in which only one object in ten has work to do.
 */
#include "engine/scene/engine.h"
#include "tools/bench/allocations.h"

namespace pomvel {
namespace {

struct Idle final : SceneBehaviour {};

struct Counting final : SceneBehaviour {
  int frames = 0;

  void OnFrame() override { ++frames; }
};

/// 10,000 objects, of which 1,000 have a per-frame hook.
void FrameOverTenThousandObjects(benchmark::State& state) {
  Engine engine;
  // One counting parent with nine idle children makes 10 objects, so 1,000 instances make 10,000.
  const Template group = Template("busy", std::vector(9, Template("idle") | With<Idle>())) | With<Counting>();
  for (int i = 0; i < 1000; ++i) group.Instantiate();
  // This frame is not timed, which keeps any work done only on the first frame out of the result.
  engine.RunFrame(1.0 / 60);

  const CountAllocations count(state);
  for (auto _ : state) engine.RunFrame(1.0 / 60);
}
BENCHMARK(FrameOverTenThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pomvel

#include "kit/extras/debug/qn_fps.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/per_game.h"
#include "engine/scene/time.h"

namespace pomvel::QNFps {
namespace {

constexpr int resetCountAfterFrames = 30;

struct Meter {
  int frames = 0;
  float framesDeltaTimeSum = 0;
  std::int64_t frameCountOfLastCheck = -1;
  float minFps = 0;
  float maxFps = 0;
  float avgFps = 0;
};

PerGame<Meter> meter;

}  // namespace

float CalculateFps() {
  Meter& m = *meter;
  if (m.frameCountOfLastCheck == Time::Frame()) return m.avgFps;
  if (m.frames >= resetCountAfterFrames) {
    m = {.minFps = std::numeric_limits<float>::max(), .maxFps = std::numeric_limits<float>::lowest()};
  }
  m.frameCountOfLastCheck = Time::Frame();
  ++m.frames;
  m.framesDeltaTimeSum += Time::Delta();
  m.avgFps = m.framesDeltaTimeSum > 0 ? static_cast<float>(m.frames) / m.framesDeltaTimeSum : 0;
  m.minFps = std::min(m.minFps, m.avgFps);
  m.maxFps = std::max(m.maxFps, m.avgFps);
  return m.avgFps;
}

float AvgFps() { return meter->avgFps; }
float MinFps() { return meter->minFps; }
float MaxFps() { return meter->maxFps; }

}  // namespace pomvel::QNFps

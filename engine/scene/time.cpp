/*
 * Keeps the game's clocks. `BeginFrame` moves them on and the getters read them; only `RealNow`
 * may ask an outside source in between.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_game.h"

namespace pomvel {
namespace {

struct Clocks {
  std::function<double()> realTime;
  double now = 0;
  double unscaledNow = 0;
  double unscaledDelta = 0;
  double delta = 0;
  double smoothDelta = 0;
  std::int64_t frame = 0;
  float scale = 1;
};

PerGame<Clocks> clocks;

// With 0.016 so far, a delta of 0.021 counts as jitter and gives 0.017, while 0.040 is taken as it
// is. From 0, as in the first frame, the delta is also taken directly.
double Smoothed(double smooth, double delta) {
  constexpr double kWeight = 0.2;
  // A jump is a change of pace, not jitter. Easing into it would lose or invent time.
  const bool isJitter = delta > smooth / 2 && delta < smooth * 2;
  return isJitter ? std::lerp(smooth, delta, kWeight) : delta;
}

}  // namespace

double Time::Now() { return clocks->now; }
float Time::Delta() { return static_cast<float>(clocks->delta); }
float Time::SmoothDelta() { return static_cast<float>(clocks->smoothDelta); }
float Time::UnscaledDelta() { return static_cast<float>(clocks->unscaledDelta); }
double Time::RealNow() { return clocks->realTime ? clocks->realTime() : clocks->unscaledNow; }
std::int64_t Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(0.f, scale); }

void Time::Start(std::function<double()> realTime) { *clocks = {.realTime = std::move(realTime)}; }

void Time::BeginFrame(double duration) {
  Clocks& c = *clocks;
  ++c.frame;
  c.unscaledDelta = duration;
  c.unscaledNow += duration;
  // A scale set during a frame first counts here, in the next one. At 0, scaled time stands still
  // while unscaled time runs on.
  c.delta = duration * c.scale;
  c.now += c.delta;
  c.smoothDelta = Smoothed(c.smoothDelta, c.delta);
}

}  // namespace pomvel

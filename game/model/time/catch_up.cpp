/*
 * Carries one clock jump through from start to finish. The constructor splits the duration and
 * puts ordinary play on hold, the advance methods step the objects through the first stretch, and
 * then `CalculateTheRest` covers the remainder, the game is saved and `End` lifts the hold.
 * `isOver_` lets this finish happen only once, whether it is reached frame by frame, forced, or
 * cut short by destruction.
 */
#include "game/model/time/catch_up.h"

#include <cmath>
#include <limits>

#include "engine/base/format.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/model/economy/storage_data.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/progress/boosters.h"
#include "game/model/time/game_time.h"
#include "game/model/time/simulation_object.h"
#include "game/ui/framework/ui_loading_screen.h"

namespace pomvel::game {
namespace {

constexpr double kShortestStep = 0.1f;
/// A run this long or longer restarts the clock from 0.
constexpr double kLongRun = 600;
constexpr double kFrameBudget = 1.f / 30;
constexpr int kStepsBetweenLooksAtTheBudget = 1000;

}  // namespace

CatchUp::CatchUp(GameTime& clock, double duration, std::function<void(bool)> onOver)
    : clock_(clock), onOver_(std::move(onOver)), oldPrinting(*StorageData::IsPrinting) {
  duration = WFUtils::MakeSane(duration);
  const double slowLimit = SimulationObject::levelConfig().maxSlowResimulateSeconds;
  const double old = clock.CurrentTime;

  for (SimulationObject& object : SimulationObject::Instances()) l.emplace_back(object);
  if (duration < kLongRun) {
    t = old;
  } else {
    // Here `t` keeps its initial 0, so the objects' times have to move along with the clock. From
    // 5000, a run of 1000 goes from 0 to 1000, while one of 100 goes from 5000 to 5100.
    for (const Ref<SimulationObject>& object : l) object->ResetSimulationTimeTo(old, 0);
  }
  until = t + duration;
  // With a limit of 3600, a duration of 10000 leaves 6400 to the closed form and about 36002 steps
  // at most for the rest.
  fastDuration = duration > slowLimit ? duration - slowLimit : 0;
  // On a clock so large that a step is lost in rounding, only this ends the run.
  stepLimit_ = (duration - fastDuration) / kShortestStep + 2;

  Global& global = *Global::Instance();
  global.UILoadingScreen->SetProgress(0);
  global.UILoadingScreen->SetVisible(true);
  global.IsUpdateSimulationPaused = true;
  *StorageData::IsPrinting = false;
  Log::Info(Format("XXX Resimulate t {0} duration {1} old {2} until {3} fastDuration {4}", t, duration, old, until,
                   fastDuration));
}

CatchUp::~CatchUp() {
  // A run dropped half way still has to lift the hold and tell `onOver_`. The guard keeps an
  // exception from leaving the destructor.
  if (!isOver_) Log::Guard([&] { End(false); });
}

bool CatchUp::AdvanceForAFrame() {
  const double lastFrameTime = Time::RealNow();
  while (!isOver_ && HasStepsLeft()) {
    Step();
    // Real time is looked at only every 1000 steps, so a frame can overrun its budget by the steps
    // in between.
    if (steps % kStepsBetweenLooksAtTheBudget == 0 && Time::RealNow() - lastFrameTime > kFrameBudget) {
      Global::Instance()->UILoadingScreen->SetProgress(static_cast<float>(Clamp01(t / (until - fastDuration))));
      return false;
    }
  }
  AdvanceToTheEnd();
  return true;
}

void CatchUp::AdvanceToTheEnd() {
  // Set before the work, so that a call made from within the save or the callback returns at once.
  if (std::exchange(isOver_, true)) return;
  while (HasStepsLeft()) Step();
  // Each part is guarded on its own: if the calculation or the save fails, `End` still runs and
  // the game does not stay paused.
  Log::Guard([&] { CalculateTheRest(); });
  Log::Guard([] { App::Instance()->DoSave(); });
  End(true);
}

bool CatchUp::HasStepsLeft() const { return t <= until - fastDuration && static_cast<double>(steps) < stepLimit_; }

void CatchUp::Step() {
  clock_->CurrentTime = t;
  constexpr double kNever = std::numeric_limits<double>::infinity();
  double next = kNever;
  for (Ref<SimulationObject>& object : l) {
    if (!object) continue;
    try {
      if (const std::optional<double> wanted = object->Simulate(t, true); wanted && *wanted < next) next = *wanted;
    } catch (const std::exception& error) {
      Log::Exception(error);
      object = nullptr;  // It would most likely fail in every step.
    }
  }
  // From 10, a wish for 14 leads to 14, while a wish for 10.02, or none at all, leads to 10.1. The
  // minimum keeps an object that asks for the present or the past from stalling the run.
  t = next == kNever ? t + kShortestStep : std::max(t + kShortestStep, next);
  ++steps;
}

void CatchUp::CalculateTheRest() {
  if (!(fastDuration > 0)) return;
  double covered = 0;
  const auto cover = [&](double segment) {
    GameTime::NewResimulate(segment);
    clock_->CurrentTime += segment;
    covered += segment;
  };

  // Rates hold only until a booster runs out, so each segment ends a second after one has.
  Boosters& boosters = *Global::Instance()->Boosters;
  for (const double expiry : boosters.TimeUntilBoostersExpire(clock_->CurrentTime)) {
    // Expiries count from the start of the loop, so what is covered is taken off. With expiries of
    // 50, 50.5 and 200 and 120 to cover, the segments are 51 and 0.5; the third would overshoot
    // and is skipped, and the last 68.5 are covered after the loop.
    const double segment = expiry - covered + 1;
    if (segment <= 0 || covered + segment > fastDuration) continue;
    cover(segment);
    boosters.Simulate(clock_->CurrentTime, true);
  }
  if (const double rest = fastDuration - covered; rest > 0) cover(rest);
}

// The hold is lifted before the callback, which therefore finds the game running again. Taking the
// callback out first means that it cannot be called twice.
void CatchUp::End(bool isComplete) {
  if (const Ref<Global> global = Global::Instance()) {
    if (global->UILoadingScreen) global->UILoadingScreen->SetVisible(false);
    global->IsUpdateSimulationPaused = false;
  }
  *StorageData::IsPrinting = oldPrinting;
  std::exchange(onOver_, nullptr)(isComplete);
}

}  // namespace pomvel::game

/*
 * Moves the game's clock, by a little in each simulated frame or by a long jump. `ReSimulate`
 * lends the clock to a `CatchUp` and resumes it once a frame, and that run comes back to
 * `NewResimulate` for the stretch it does not step through. `_resimulating` makes waiting runs
 * queue, while `run_` lets `FinishCatchUp` complete the current one at once, as when the game
 * loses focus.
 */
#include "game/model/time/game_time.h"

#include <cmath>

#include "game/app/app.h"
#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/achievements.h"
#include "game/model/time/catch_up.h"
#include "game/model/time/production_order.h"
#include "services/records/json.h"
#include "services/system/wall_clock.h"

namespace pomvel::game {

void GameTime::Init() {
  Speed = 1;
  CurrentTime = 0;
}

void GameTime::OnFrame() {
  if (!App::Instance()->IsSimulating()) return;
  CurrentTime += Speed * Time::SmoothDelta();
  Global::Instance()->MetaStorage->CheckStats(CurrentTime);
}

void GameTime::OnFocus(bool hasFocus) {
  if (!hasFocus) FinishCatchUp();
}

std::int64_t GameTime::GetUnixTimestamp() { return WallClock::Get().UnixSeconds(); }

int GameTime::GetDayOfYear() { return WallClock::Get().Local().dayOfYear; }

std::int64_t GameTime::GameTimeToUnix(double gameTime) const {
  // Rounds down to whole seconds: 10.7 ahead becomes 10, and half a second ago becomes -1.
  return Truncate<std::int64_t>(static_cast<double>(GetUnixTimestamp()) + std::floor(gameTime - CurrentTime));
}

Routine GameTime::ReSimulate(double duration, std::function<void()> finish, bool waitForSimulation) {
  while (waitForSimulation && _resimulating) co_await NextFrame{};
  FinishCatchUp();  // Two runs at once would each set the clock to their own time.

  // The run lives in the routine's own frame, so stopping the routine destroys it. The callback
  // then gets false: the flag is cleared for the next in the queue, but `finish` is not called.
  CatchUp run(*this, duration, [self = Ref(*this), finish](bool isComplete) {
    if (self) self->_resimulating = false;
    if (isComplete && finish) finish();
  });
  run_ = run;
  // Set only now, because finishing the previous run above clears the flag. A run that does not
  // wait leaves it false, so a later one does not queue behind it but brings it to its end.
  _resimulating = waitForSimulation;
  while (!run.AdvanceForAFrame()) co_await NextFrame{};
}

void GameTime::DoFastForwardFor(float duration, std::function<void()> finish) {
  StartRoutine(ReSimulate(duration, std::move(finish), /*waitForSimulation=*/true));
}

void GameTime::FinishCatchUp() {
  // A run that is already over ignores the call.
  if (run_) run_->AdvanceToTheEnd();
}

// Does not touch `CurrentTime`: `CatchUp` adds the segment after the call, so during it the clock
// still shows the segment's start.
void GameTime::NewResimulate(double duration) {
  const std::vector<SimulationObject*> objects = SimulationObject::ActiveInstances();
  // A building that fails is logged and left out, as it would be in a frame.
  // What takes part in no chain, such as the base income, covers the stretch on its own.
  for (SimulationObject* loner : objects) {
    if (loner->GetConsumeResource().empty() && loner->GetProduceResource().empty()) {
      Log::Guard([&] { loner->NewReSimulate(duration); });
    }
  }
  // Each resource is settled in turn: first its producers run, then every object is offered the
  // distribution, and its consumers come last. Changing the order would let consumers run before
  // the resource has been made and shared out. An object listed in several stages is called in
  // each of them.
  for (const ProductionStage& stage : ProductionStages(objects)) {
    for (SimulationObject* producer : stage.producers) Log::Guard([&] { producer->NewReSimulate(duration); });
    for (SimulationObject* any : objects) Log::Guard([&] { any->NewReSimulateDistribute(stage.resourceId, duration); });
    for (SimulationObject* consumer : stage.consumers) Log::Guard([&] { consumer->NewReSimulate(duration); });
  }
}

std::vector<std::string> GameTime::CalcProductionOrder(std::span<SimulationObject* const> list) {
  std::vector<std::string> order;
  for (ProductionStage& stage : ProductionStages(list)) order.push_back(std::move(stage.resourceId));
  return order;
}

void GameTime::DoFastForward() {
  constexpr float kJustOverTwoHours = 7300;
  DoFastForwardFor(kJustOverTwoHours, nullptr);
}

void GameTime::DoLevelUnlockCheat(const std::string& level) {
  Storage& produced = *Global::Instance()->TotalProduction;
  for (const auto& [id, required] : WFConfig::Instance().Global.levels.at(level).unlockRequirements) {
    // Adds only the difference: with 100 required and 30 produced, 70 are added.
    produced.Inc(CurrentTime, id, required - produced.Get(id), /*ignoreStats=*/true);
  }
}

void GameTime::DoCashCheat(float cashAmount) {
  Global::Instance()->MetaStorage->Inc(CurrentTime, SimulationObject::levelConfig().idleCashResource, cashAmount);
}

void GameTime::DoEraPointsCheat() {
  constexpr double kPoints = 40;
  Global& global = *Global::Instance();
  global.MetaStorage->Inc(CurrentTime, SimulationObject::levelConfig().eraResource, kPoints);
  // Points are entered both as held and as produced, and the era data is updated only once both
  // amounts are in.
  global.TotalProduction->Inc(CurrentTime, SimulationObject::levelConfig().eraResource, kPoints);
  global.Achievements->UpdateEraData();
}

std::string GameTime::Serialize() {
  // The game clock stands still while the game is closed, so only this stamp can tell how long ago
  // the save was made.
  UnixTimeLastSave = static_cast<double>(GetUnixTimestamp());
  return ToJson(Data{Speed, CurrentTime, *UnixTimeLastSave});
}

void GameTime::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  // Both values are checked before any member is written, so a record rejected here leaves the
  // clock as it was.
  kSavedSpeed.Check(record.Speed);
  kSavedTime.Check(record.CurrentTime);
  Speed = record.Speed;
  CurrentTime = record.CurrentTime;
  UnixTimeLastSave = record.UnixTime;
  Log::Info("XXX load " + data);
}

}  // namespace pomvel::game

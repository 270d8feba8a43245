/*
 * Pays the level's hourly income, either in instalments as game time advances or in one sum for a
 * stretch that is skipped. `LastIncomeTime` ties both ways together: each moves it on by exactly
 * the time it has paid for, so no second is paid twice. Rates are evaluated afresh into `tmpDict`
 * before each payment.
 */
#include "game/model/economy/income.h"

#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/config/variables.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/time/game_time.h"
#include "services/records/json.h"

namespace pomvel::game {

namespace {

constexpr float kHoursPerSecond = 1.f / 3600;

}  // namespace

std::optional<double> Income::Simulate(double gameTime, bool) {
  if (!levelConfig().baseIncomePerHour) return std::nullopt;

  // With 720 per hour and a timeout of 5, an instalment is 1. At game time 12, starting from 0,
  // two calls pay up to 5 and then 10, returning 10 and 15; a third pays nothing.
  if (LastIncomeTime + IncomeTimeout < gameTime) {
    EvalIncomePerHour();
    Global::Instance()->MetaStorage->Inc(gameTime, tmpDict, IncomeTimeout * kHoursPerSecond);
    LastIncomeTime += IncomeTimeout;
  }
  return LastIncomeTime + IncomeTimeout;
}

void Income::NewReSimulate(double duration) {
  // The negated comparison also turns away a NaN duration.
  if (!levelConfig().baseIncomePerHour || !(duration > 0)) return;

  EvalIncomePerHour();
  Global& global = *Global::Instance();
  const double hours = duration * kHoursPerSecond;
  // Kept out of the statistics: so large a sum in a single bin would read as a rate.
  for (const auto& [id, perHour] : tmpDict) {
    global.MetaStorage->Inc(global.GameTime->CurrentTime, id, WFUtils::StopAtLargest(perHour * hours),
                            /*ignoreStats=*/true);
  }
  LastIncomeTime += duration;
}

void Income::EvalIncomePerHour() {
  DynamicNumber::EvalDict(*levelConfig().baseIncomePerHour, Global::Instance()->Variables->Vars, tmpDict);
}

std::string Income::Serialize() { return ToJson(Data{LastIncomeTime, IncomeTimeout}); }

void Income::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  // Comes before either field is assigned. A timeout of 0 would make `Simulate` pay 0 and never
  // move `LastIncomeTime` on.
  kSavedIncomeTimeout.Check(record.IncomeTimeout);
  LastIncomeTime = record.LastIncomeTime;
  IncomeTimeout = record.IncomeTimeout;
}

}  // namespace pomvel::game

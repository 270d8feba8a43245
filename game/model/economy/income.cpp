#include "game/model/economy/income.h"

#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/config/variables.h"
#include "game/model/economy/storage.h"
#include "services/records/json.h"

namespace pomvel::game {

std::optional<double> Income::Simulate(double gameTime, bool) {
  const std::optional<Formulas>& incomePerHour = levelConfig().baseIncomePerHour;
  if (!incomePerHour) return std::nullopt;

  if (LastIncomeTime + IncomeTimeout < gameTime) {
    constexpr float kHoursPerSecond = 1.f / 3600;
    Global& global = *Global::Instance();
    DynamicNumber::EvalDict(*incomePerHour, global.Variables->Vars, tmpDict);
    global.MetaStorage->Inc(gameTime, tmpDict, IncomeTimeout * kHoursPerSecond);
    LastIncomeTime += IncomeTimeout;
  }
  return LastIncomeTime + IncomeTimeout;
}

std::string Income::Serialize() { return ToJson(Data{LastIncomeTime, IncomeTimeout}); }

void Income::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, GetPersistId());
  kSavedIncomeTimeout.Check(record.IncomeTimeout);
  LastIncomeTime = record.LastIncomeTime;
  IncomeTimeout = record.IncomeTimeout;
}

}  // namespace pomvel::game

#pragma once

#include "game/app/persist.h"
#include "game/model/time/simulation_object.h"

namespace pomvel::game {

/// Pays the level's hourly income in small instalments, one per call at most, so that a backlog is spread over frames.
/// A stretch calculated in closed form is paid in full at once, so that no backlog is left behind it.
class Income final : public SimulationObject, public Persist::Manager<"Income"> {
 public:
  struct Data {
    double LastIncomeTime = 0;
    double IncomeTimeout = 5;

    void Fields(auto& field) {
      field("LastIncomeTime", LastIncomeTime);
      field("IncomeTimeout", IncomeTimeout);
    }
  };

  /// The game time up to which income has been paid.
  double LastIncomeTime = 0;
  /// Game seconds per instalment.
  double IncomeTimeout = 5;

  void OnFrame() override { SimulateThisFrame(); }

  /// The instalment under way goes on where it was.
  void ResetSimulationTimeTo(double oldGameTime, double newGameTime) override {
    LastIncomeTime += newGameTime - oldGameTime;
  }
  std::optional<double> Simulate(double gameTime, bool isSilent) override;
  /// Pays for the whole of `duration`, and moves the instalment under way on by as much.
  void NewReSimulate(double duration) override;

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;

 private:
  /// Into `tmpDict`, from the level's formulas.
  void EvalIncomePerHour();

  Amounts tmpDict;
};

}  // namespace pomvel::game

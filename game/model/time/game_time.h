#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_behaviour.h"
#include "game/app/persist.h"

namespace pomvel::game {

class CatchUp;
class SimulationObject;

/// The game's clock, which runs only while the game is being played, and the means of jumping it forward. It starts
/// from 0 with every level and with every long jump, so two game times compare only while neither has happened.
class GameTime final : public SceneBehaviour, public Persist::Manager<"GameTime"> {
 public:
  struct Data {
    double Speed = 1;
    double CurrentTime = 0;
    double UnixTime = 0;

    void Fields(auto& field) {
      field("Speed", Speed);
      field("CurrentTime", CurrentTime);
      field("UnixTime", UnixTime);
    }
  };

  /// Game seconds per real second.
  double Speed = 1;
  double CurrentTime = 0;
  /// When the save last written or read was made.
  std::optional<double> UnixTimeLastSave;

  void Init();

  static std::int64_t GetUnixTimestamp();
  /// Of the local date, from 1.
  static int GetDayOfYear();
  /// When `gameTime` would be reached at speed 1.
  std::int64_t GameTimeToUnix(double gameTime) const;

  /// Plays out `duration` game seconds behind the loading screen, saves, and calls `finish` if there is one. Runs that
  /// wait take turns. Stopping the routine drops the rest of the run.
  Routine ReSimulate(double duration, std::function<void()> finish, bool waitForSimulation);
  void DoFastForwardFor(float duration, std::function<void()> finish);
  /// Brings a run that is under way to its end within this call.
  void FinishCatchUp();

  /// Advances every building over `duration` in one calculation, and whatever stands outside the chains as well.
  static void NewResimulate(double duration);
  /// The ids of `ProductionStages`.
  static std::vector<std::string> CalcProductionOrder(std::span<SimulationObject* const> list);

  // For developers.
  void DoFastForward();
  void DoLevelUnlockCheat(const std::string& level);
  void DoCashCheat(float cashAmount);
  void DoEraPointsCheat();

  void OnFrame() override;
  // A game that is put away may never see another frame, so it leaves no run half done.
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override { OnFocus(!isPaused); }

  std::string Serialize() override;
  void Deserialize(const std::string& data) override;

 private:
  bool _resimulating = false;
  Ref<CatchUp> run_;
};

}  // namespace pomvel::game

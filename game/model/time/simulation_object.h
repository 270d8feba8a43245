#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/model/config/wf_config.h"
#include "kit/core/qn_listed_behaviour.h"

namespace pomvel::game {

/// Something that follows game time from event to event.
class ISimulation {
 public:
  /// Moves every time stamp from one clock to another.
  virtual void ResetSimulationTimeTo(double oldGameTime, double newGameTime) = 0;
  /// Advances to `gameTime` and returns when it next needs a call: nothing for never, a time that has come for as soon
  /// as possible. A silent step makes no sound and shows nothing.
  virtual std::optional<double> Simulate(double gameTime, bool isSilent) = 0;

 protected:
  ~ISimulation() = default;
};

/// Something that can cover a long stretch of time in one calculation.
class IReSimulation {
 public:
  // Resource ids; empty for none.
  virtual std::string_view GetConsumeResource() const = 0;
  virtual std::string_view GetProduceResource() const = 0;
  virtual void NewReSimulate(double duration) = 0;

 protected:
  ~IReSimulation() = default;
};

/// Whatever changes with game time. Each one steps itself once a frame, and a catch-up steps them all in the order of
/// the registry.
class SimulationObject : public QNListedBehaviour<SimulationObject>, public ISimulation, public IReSimulation {
 public:
  /// A copy of `Instances`, good until the end of the frame.
  static std::vector<SimulationObject*> ActiveInstances();
  /// Throws `NullReferenceError` while no level is loaded.
  static LevelConfig& levelConfig() { return *WFConfig::Instance().CurrentLevel; }

  std::string_view GetConsumeResource() const override { return {}; }
  std::string_view GetProduceResource() const override { return {}; }
  void NewReSimulate(double /*duration*/) override {}
  /// Adds what this will make within `duration`, and takes out what it will use.
  virtual void PredictProduction(double /*duration*/, Amounts& /*productionMap*/) {}
  /// Passes on as much of a resource as could leave within `duration`.
  virtual void NewReSimulateDistribute(std::string_view /*resourceId*/, double /*duration*/) {}

  // What the screens ask of any of them.
  virtual bool CheckIsLocked() const { return true; }
  virtual bool CanEraUpgrade() { return false; }
  virtual Ref<SceneObject> GetMarker() const { return nullptr; }
  virtual Amounts GetUnlockCost() { return {}; }
  virtual Amounts GetEraUpgradeCosts() const { return {}; }

 protected:
  /// The frame's step, if the game is being played and no catch-up has taken over.
  void SimulateThisFrame();
  /// The frame's step, if no catch-up has taken over.
  void SimulateUnlessPaused();
};

}  // namespace pomvel::game

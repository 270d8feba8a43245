#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace pomvel::game {

class GameTime;
class SimulationObject;

/// One jump of the game's clock. The first stretch is stepped from event to event like ordinary play, only silently;
/// what lies beyond the level's `maxSlowResimulateSeconds` is calculated in closed form. From its beginning to its end,
/// or its destruction, the loading screen shows and nothing simulates itself.
class CatchUp final : public Referable {
 public:
  /// `onOver` is called once, and told whether the run reached its end.
  CatchUp(GameTime& clock, double duration, std::function<void(bool isComplete)> onOver);
  CatchUp(const CatchUp&) = delete;
  CatchUp& operator=(const CatchUp&) = delete;
  ~CatchUp();

  /// Works for about as long as a frame may take. Returns whether the run is over.
  bool AdvanceForAFrame();
  void AdvanceToTheEnd();

 private:
  bool HasStepsLeft() const;
  void Step();
  void CalculateTheRest();
  void End(bool isComplete);

  Ref<GameTime> clock_;
  std::function<void(bool)> onOver_;
  std::vector<Ref<SimulationObject>> l;
  bool oldPrinting;
  bool isOver_ = false;

  double t = 0;             // Of the next step.
  double until = 0;         // The end of the whole run.
  double fastDuration = 0;  // What is left to the closed form.
  double stepLimit_ = 0;
  long steps = 0;
};

}  // namespace pomvel::game

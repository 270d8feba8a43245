#pragma once

#include "engine/scene/scene_behaviour.h"
#include "game/model/config/amounts.h"

namespace pomvel::game {

/// Works out, once a second, what the level will produce in the near future if nothing changes.
class ProductionPrediction final : public SceneBehaviour {
 public:
  double DurationInSec = 60;
  /// By resource id; goods that will be sold appear as their proceeds.
  Amounts ProductionPredictionMap;

  void OnStart() override;
  void Refresh();
};

}  // namespace pomvel::game

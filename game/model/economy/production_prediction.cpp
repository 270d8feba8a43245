/*
 * Rebuilds a forecast by letting all active simulation objects add their share to one map, stage
 * by stage.
 */
#include "game/model/economy/production_prediction.h"

#include "game/model/config/wf_config.h"
#include "game/model/time/production_order.h"

namespace pomvel::game {

void ProductionPrediction::OnStart() {
  CallRepeatedly(1, 1, [this] { Refresh(); });
}

void ProductionPrediction::Refresh() {
  // Without a level the last forecast stays as it is.
  if (!WFConfig::Instance().CurrentLevel) return;
  ProductionPredictionMap.clear();
  for (const ProductionStage& stage : ProductionStages(SimulationObject::ActiveInstances())) {
    // Producers go first, so that a stage's consumers find their output already in the map.
    for (SimulationObject* producer : stage.producers)
      producer->PredictProduction(DurationInSec, ProductionPredictionMap);
    for (SimulationObject* consumer : stage.consumers)
      consumer->PredictProduction(DurationInSec, ProductionPredictionMap);
  }
}

}  // namespace pomvel::game

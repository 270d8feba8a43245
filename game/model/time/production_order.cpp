#include "game/model/time/production_order.h"

#include <algorithm>

namespace pomvel::game {

std::vector<ProductionStage> ProductionStages(std::span<SimulationObject* const> objects) {
  OrderedMap<std::string, ProductionStage> stages;
  const auto tryToPlace = [&](const SimulationObject* object) {
    const std::string_view input = object->GetConsumeResource();
    const std::string_view output = object->GetProduceResource();
    if (output.empty()) return true;
    if (!input.empty() && !stages.contains(input)) return false;
    stages.try_emplace(output);
    return true;
  };

  std::vector<SimulationObject*> waiting(objects.begin(), objects.end());
  while (!waiting.empty()) {
    // When all wait in vain, the first goes ahead without its input.
    if (std::erase_if(waiting, tryToPlace) == 0) {
      stages.try_emplace(waiting.front()->GetProduceResource());
      waiting.erase(waiting.begin());
    }
  }

  for (SimulationObject* object : objects) {
    const std::string_view input = object->GetConsumeResource();
    if (ProductionStage* stage = stages.TryGet(input.empty() ? object->GetProduceResource() : input)) {
      (input.empty() ? stage->producers : stage->consumers).push_back(object);
    }
  }

  std::vector<ProductionStage> ordered;
  for (auto& [resourceId, stage] : stages) ordered.emplace_back(std::move(stage)).resourceId = resourceId;
  return ordered;
}

}  // namespace pomvel::game

/*
 * Works out an order in which resources can be calculated, each after what its maker needs.
 * Objects are swept repeatedly, and one is placed as soon as its input already has a stage; when a
 * sweep places nothing, one object is forced through so that the loop ends. A second pass then
 * files each object under a single stage: by its input as a consumer, or by its output as a
 * producer if it has no input.
 */
#include "game/model/time/production_order.h"

#include <algorithm>

namespace pomvel::game {
namespace {

/// Follows the first object's inputs back, to an object whose input none of them makes or else into a cycle.
auto FarthestUpstream(const std::vector<SimulationObject*>& objects) {
  auto current = objects.begin();
  // The number of hops is capped because a cycle has no end: two objects that feed each other take
  // two hops and lead back to the first. The list must not be empty, since its first element is
  // read at once.
  for (std::size_t hops = 0; hops < objects.size(); ++hops) {
    const auto supplier =
        std::ranges::find(objects, (*current)->GetConsumeResource(), &SimulationObject::GetProduceResource);
    if (supplier == objects.end()) break;
    current = supplier;
  }
  return current;
}

}  // namespace

std::vector<ProductionStage> ProductionStages(std::span<SimulationObject* const> objects) {
  OrderedMap<std::string, ProductionStage> stages;
  const auto tryToPlace = [&](const SimulationObject* object) {
    const std::string_view input = object->GetConsumeResource();
    const std::string_view output = object->GetProduceResource();
    // An object without an output needs no stage, but it counts as placed so that it leaves the
    // waiting list.
    if (output.empty()) return true;
    if (!input.empty() && !stages.contains(input)) return false;
    // A second producer of the same resource changes nothing, so the first one placed decides the
    // position.
    stages.try_emplace(output);
    return true;
  };

  std::vector<SimulationObject*> waiting(objects.begin(), objects.end());
  while (!waiting.empty()) {
    if (std::erase_if(waiting, tryToPlace) > 0) continue;
    // All wait in vain, so one goes ahead without its input.
    const auto stuck = FarthestUpstream(waiting);
    stages.try_emplace((*stuck)->GetProduceResource());
    waiting.erase(stuck);
  }

  for (SimulationObject* object : objects) {
    const std::string_view input = object->GetConsumeResource();
    // An input that nobody makes has no stage, and its consumer is left out of the result.
    if (ProductionStage* stage = stages.TryGet(input.empty() ? object->GetProduceResource() : input)) {
      (input.empty() ? stage->producers : stage->consumers).push_back(object);
    }
  }

  std::vector<ProductionStage> ordered;
  for (auto& [resourceId, stage] : stages) ordered.emplace_back(std::move(stage)).resourceId = resourceId;
  return ordered;
}

}  // namespace pomvel::game

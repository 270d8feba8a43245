#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/model/time/simulation_object.h"

namespace pomvel::game {

/// One resource, with the objects on either side of it, each in the order they were given.
struct ProductionStage {
  std::string resourceId;
  std::vector<SimulationObject*> producers;  ///< Only those that make it out of nothing.
  std::vector<SimulationObject*> consumers;
};

/// Every resource that is produced, once, and after what its first producer consumes. Where no such order exists,
/// because of a cycle or an input that nobody makes, the resources concerned come last.
std::vector<ProductionStage> ProductionStages(std::span<SimulationObject* const> objects);

}  // namespace pomvel::game

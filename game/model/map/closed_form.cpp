// Nodes and lines over a long stretch of time: rates times a duration, in place of batches and trips. Goods go only
// where a train would take them. All bookings are silent and made at game time 0.

#include <algorithm>
#include <limits>

#include "game/model/map/node.h"
#include "game/model/map/transport.h"
#include "kit/core/qn_dict_extension.h"

namespace pomvel::game {

using NodeKind = LevelConfig::NodeType;

bool Node::IsWorking() const {
  return !IsLocked && Config->canProduceResource &&
         (Config->type == NodeKind::PRODUCTION || Config->type == NodeKind::REFINERY);
}

Node::Yield Node::YieldOver(double duration, double input) {
  const double rate = RateAt(0);
  if (!(rate > 0)) return {};
  if (Config->type == NodeKind::PRODUCTION) return {.made = rate * duration};
  if (!(input > 0)) return {};

  const double inputRate = rate * Config->consumeAmountFactor;
  if (!(inputRate > 0)) return {.made = rate * duration};
  const double runtime = std::min(input / inputRate, duration);
  return {.used = std::min(inputRate * runtime, input), .made = rate * runtime};
}

void Node::NewReSimulate(double duration) {
  if (!IsWorking()) return;
  const auto [used, made] = YieldOver(duration, InputStorage());
  if (used > 0) StorageOrMeta().Inc(0, Config->consumeResourceId, -used, false);
  if (!(made > 0)) return;
  CountAsProduced(0, made);

  // Output goes into the own storage and a train loads from the stock, so it leaves only where the two are one.
  const bool canLeave = NearestTransport && !Config->hasMetaStorage;
  const double rest =
      canLeave ? NearestTransport->NewReSimulateMove(*this, Config->produceResourceId, made, duration) : made;
  Storage.Inc(0, Config->produceResourceId, rest, false);
}

void Node::NewReSimulateReceive(NodeMode mode, std::string_view resourceId, double amount) {
  if (amount != 0) PutAmountToInput(0, mode, resourceId, amount, true);
}

void Node::NewReSimulateDistribute(std::string_view resourceId, double duration) {
  if (IsLocked || Config->type != NodeKind::STATION) return;

  struct Outlet {
    Transport& line;
    double throughput;
  };
  std::vector<Outlet> outlets;
  double totalThroughput = 0;
  for (const Ref<Transport>& line : lines_) {
    if (!line || !line->Delivers(*this, resourceId)) continue;
    if (line->GetOtherNode(this)->Config->type != NodeKind::REFINERY) continue;  // A train loads here for no one else.
    // A line whose trips take no time carries everything, and shares it with its like.
    constexpr double kBoundless = std::numeric_limits<double>::max() / 1e6;
    const double throughput = std::min(line->CalcCurrentThroughput(), kBoundless);
    if (!(throughput > 0)) continue;
    outlets.push_back({*line, throughput});
    totalThroughput += throughput;
  }

  const double available = std::min(StorageOrMeta().Get(resourceId), totalThroughput * duration);
  for (const auto& [line, throughput] : outlets) {
    // Rounding must not take the stock below 0.
    const double share = std::min(available * (throughput / totalThroughput), StorageOrMeta().Get(resourceId));
    if (!(share > 0)) continue;
    line.GetOtherNode(this)->NewReSimulateReceive(line.CurrentMode, resourceId, share);
    StorageOrMeta().Inc(0, resourceId, -share, /*ignoreStats=*/true);
  }
}

void Node::PredictProduction(double duration, Amounts& productionMap) {
  if (!IsWorking() || !NearestTransport) return;
  const double carry = NearestTransport->getProductionPerSecond(0) * duration;
  const double input = std::min(carry, QNDictExtension::GetDefault(productionMap, Config->consumeResourceId, 0));
  const auto [used, made] = YieldOver(duration, input);
  if (used > 0) QNDictExtension::Inc(productionMap, Config->consumeResourceId, -used, 0);
  if (!(made > 0)) return;

  const double credited = std::min(made, carry);
  const GlobalConfig::Resource& resource = WFConfig::Instance().Global.resources.at(Config->produceResourceId);
  if (resource.IsAutoConvert() && (NearestTransport->CurrentMode == NodeMode::SELL || resource.autoConvertAlways)) {
    QNDictExtension::Inc(productionMap, resource.autoConvertInto, SaleValue(Config->produceResourceId, credited), 0);
  } else {
    QNDictExtension::Inc(productionMap, Config->produceResourceId, credited, 0);
  }
}

bool Transport::Delivers(Node& sourceNode, std::string_view resourceId) const {
  const bool endsHere = From.Get() == &sourceNode || To.Get() == &sourceNode;
  return initialized && endsHere && !IsHalted() && GetOtherNode(sourceNode)->Takes(resourceId);
}

double Transport::NewReSimulateMove(Node& sourceNode, std::string_view resourceId, double amount, double duration) {
  if (amount == 0 || !Delivers(sourceNode, resourceId)) return amount;
  const double moved = std::min(CalcCurrentThroughput() * duration, amount);
  if (!(moved > 0)) return amount;
  GetOtherNode(sourceNode)->NewReSimulateReceive(CurrentMode, resourceId, moved);
  return amount - moved;
}

}  // namespace pomvel::game

/*
 * Runs one train to and fro between the nodes at the ends of a track. Init sets up the line and
 * its visuals, ConnectToNodes finds both ends, and from then on Simulate takes the train through
 * arrival, unloading, and loading with departure, one stage per call. Storage holds the cargo,
 * while Depart and the arrival step hand the train over between CurrentNode and DestinationNode.
 * After a save is read, FinishDeserialization connects the line again.
 */
#include "game/model/map/transport.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/app/save_checks.h"
#include "game/model/config/by_era.h"
#include "kit/core/qn_poly_line.h"
#include "services/records/json.h"

namespace pomvel::game {
namespace {

using NodeKind = LevelConfig::NodeType;

/// By then the line has been connected, and knows its train's kind.
constexpr double kSecondsUntilTrainIsDressed = 0.29;

}  // namespace

void Transport::Init(std::string name, LevelConfig::Transport& transportConfig, std::vector<Vec3> points) {
  Config = transportConfig;
  // Must come before the visuals and the delayed call below: on an object still in use it runs
  // Cleanup, which deposits the visuals and cancels the pending calls.
  UpgradeAndLockable::Init(transportConfig);
  Object().SetName("transport_" + name);
  Name = std::move(name);
  Points = std::move(points);
  Recalc();

  CurrentMode = NodeMode::SELL;
  LastTransportTimeStart = LastTransportTimeStop = 0;
  CurrentNode = DestinationNode = From = To = nullptr;
  nodeType = NodeType::EggsAndMilk;
  placeInWarehouseAllowed = false;

  AddVisual(EraTrain(), /*isWaggon=*/false);
  for (const std::string& waggon : transportConfig.waggons) AddVisual(waggon, /*isWaggon=*/true);
  transportConfig.previewSprite = EraTrain();
  ResetInWorldUI();
  RefreshUI();
  CallAfter(kSecondsUntilTrainIsDressed, [this] { ResetTrainVisual(); });
}

void Transport::Recalc() { pointsLength = QNPolyLine::CalcLength(Points); }

Ref<Node> Transport::FindNearestNode(std::span<const Ref<Node>> nodes, Vec3 pos) {
  const auto nearest = std::ranges::min_element(nodes, {}, [&](const Ref<Node>& node) {
    // Measures to the point where the node takes its tracks, not to the node's own position.
    return glm::distance(pos, node->GetTransform().Position() + node->Config->transportConnectionOffsetWorldSpace);
  });
  // Without nodes the search ends at the end iterator, which must not be dereferenced.
  return nearest == nodes.end() ? nullptr : *nearest;
}

void Transport::ConnectNearestNodes(std::span<const Ref<Node>> nodes) {
  // Checked first because the lines below read the first and last points and call Connect on the
  // nodes found, which would be null for an empty list.
  if (Points.empty() || nodes.empty()) throw InvalidOperationError("nothing to connect the line " + Name + " to");
  const Vec3 origin = GetTransform().Position();
  From = FindNearestNode(nodes, origin + Points.front());
  To = FindNearestNode(nodes, origin + Points.back());
  From->Connect(*this);
  To->Connect(*this);
}

void Transport::ConnectToNodes(std::span<const Ref<Node>> nodes) {
  ConnectNearestNodes(nodes);
  CurrentNode = From;
  DestinationNode = nullptr;
}

// Trips

void Transport::ResetSimulationTimeTo(double, double newGameTime) {
  CurrentNode = From;
  DestinationNode = nullptr;
  LastTransportTimeStart = LastTransportTimeStop = newGameTime;
}

// Returns nothing while halted, the arrival time while under way, and `gameTime` after a stage
// that leaves the train standing. With a duration of 30, an empty train at time 100 loads, leaves
// and returns 130; the call at 130 only arrives, and the next one deals with the cargo.
std::optional<double> Transport::Simulate(double gameTime, bool isSilent) {
  if (IsHalted()) return std::nullopt;

  if (DestinationNode) {
    if (LastTransportTimeStop > gameTime) return LastTransportTimeStop;
    CurrentNode = std::exchange(DestinationNode, nullptr);
    return gameTime;
  }

  if (IsEmpty()) {
    Load(gameTime);
    return Depart(gameTime, isSilent);
  }

  const LevelConfig::Node& here = *CurrentNode->Config;
  switch (here.type) {
    case NodeKind::STATION:
      for (const auto& [resourceId, amount] : Storage.GetAll()) Unload(gameTime, resourceId, isSilent);
      break;
    case NodeKind::REFINERY:
      // Cargo without the refinery's input, such as goods just traded, has nothing to do here, so
      // the train leaves with it.
      if (!(Storage.Get(here.consumeResourceId) > 0)) return Depart(gameTime, isSilent);
      Unload(gameTime, here.consumeResourceId, isSilent);
      // Only input that did not fit is traded, so this must follow the unloading.
      if (Storage.Get(here.consumeResourceId) > 0) Trade(gameTime, isSilent);
      break;
    case NodeKind::PRODUCTION: return Depart(gameTime, isSilent);
    case NodeKind::TRANSPORT_STATION: break;
  }
  return gameTime;
}

void Transport::Load(double gameTime) {
  const LevelConfig::Node& here = *CurrentNode->Config;
  const LevelConfig::Node& there = *OtherNode()->Config;
  // From a station the train carries goods only towards a refinery, and then the refinery's input.
  // From a producer or a refinery it takes what is made there; in other cases it runs empty.
  const bool feedsRefinery = here.type == NodeKind::STATION && there.type == NodeKind::REFINERY;
  if (!feedsRefinery && here.type != NodeKind::PRODUCTION && here.type != NodeKind::REFINERY) return;

  const std::string& resourceId = feedsRefinery ? there.consumeResourceId : here.produceResourceId;
  // The smaller of the two: a capacity of 50 and a stock of 30 load 30.
  const double load = std::min(Eval(GetStorageCapacity()), CurrentNode->StorageOrMeta().Get(resourceId));
  if (!(load > 0)) return;
  CurrentNode->ReduceAmountFromOutput(gameTime, resourceId, load);
  Storage.Inc(gameTime, resourceId, load, false);
}

void Transport::Unload(double gameTime, std::string_view resourceId, bool isSilent) {
  // The node decides how much it takes: with 40 on board and room for 25, the other 15 stay on the
  // train.
  const double amount = CurrentNode->CalcPossibleAmountToInput(CurrentMode, resourceId, Storage.Get(resourceId));
  if (!(amount > 0)) return;
  // Off the train first: a delivery that fails after it was booked must not be made again in the next step.
  Storage.Inc(gameTime, resourceId, -amount, false);
  CurrentNode->PutAmountToInput(gameTime, CurrentMode, resourceId, amount, isSilent);
}

void Transport::Trade(double gameTime, bool isSilent) {
  Node& refinery = *CurrentNode;
  const std::string& inputId = refinery.Config->consumeResourceId;
  const std::string& outputId = refinery.Config->produceResourceId;
  // With 20 input on board and 8 output in store, 8 are swapped: the train leaves with 12 input
  // and 8 output, 20 as before.
  const double amount = std::min(Storage.Get(inputId), refinery.StorageOrMeta().Get(outputId));
  if (!(amount > 0)) return;
  // Output leaves the store before input goes in, so the store does not rise above what it held.
  refinery.ReduceAmountFromOutput(gameTime, outputId, amount);
  Storage.Inc(gameTime, outputId, amount, false);
  Storage.Inc(gameTime, inputId, -amount, false);
  refinery.PutAmountToInput(gameTime, CurrentMode, inputId, amount, isSilent);
}

double Transport::Depart(double gameTime, bool isSilent) {
  LastTransportTimeStart = gameTime;
  LastTransportTimeStop = gameTime + Eval(Config->duration);
  // Must be worked out before CurrentNode is cleared, since OtherNode would then give `From`
  // whichever end the train leaves.
  DestinationNode = OtherNode();
  CurrentNode = nullptr;
  if (!isSilent) PlaySound("sfx_train_start");
  return LastTransportTimeStop;
}

// Rates

const DynamicNumber& Transport::GetStorageCapacity() const { return ByEra(Config->storageCapacity, Era()); }

double Transport::OneWayRateAt(int levelAdd) {
  const NamedRegisters& vars = GetVariables(levelAdd);
  const double capacity = GetStorageCapacity().Eval(vars);
  // A capacity of 60 and a duration of 30 give 2 per second one way, which callers halve to 1 for
  // a round trip. Zero capacity returns early, so that a duration of zero cannot make it 0 / 0.
  return capacity == 0 ? 0 : capacity / Config->duration.Eval(vars);
}

double Transport::getProductionPerSecond(int levelAdd) { return IsOpen() ? OneWayRateAt(levelAdd) / 2 : 0; }

double Transport::CalcCurrentThroughput() { return OneWayRateAt(0) / 2; }

double Transport::IdealTransportPerSec() {
  // The era is looked up first because GetStorageCapacity throws for one without a capacity.
  return Config && Config->storageCapacity.contains(Era()) ? OneWayRateAt(0) : 0;
}

bool Transport::IsPlaceInWarehouseAllowed() {
  const auto isUnlockedConsumer = [](const SimulationObject& object) {
    return !object.GetConsumeResource().empty() && !object.CheckIsLocked();
  };
  // The objects are searched only until one qualifies; after that the stored answer is used until
  // Init clears it.
  if (!placeInWarehouseAllowed) placeInWarehouseAllowed = std::ranges::any_of(Instances(), isUnlockedConsumer);
  return placeInWarehouseAllowed;
}

// Saves

std::string Transport::Serialize() {
  Data record{
      .IsLocked = IsLocked,
      .Level = Level,
      .Name = Name,
      .LastTransportTimeStart = LastTransportTimeStart,
      .LastTransportTimeStop = LastTransportTimeStop,
      .Position = GetTransform().Position(),
      .CurrentMode = CurrentMode,
      .IsFrom = CurrentNode && CurrentNode == From,
      .IsTo = CurrentNode && CurrentNode == To,
      .EraLevel = EraLevel,
  };
  Persist::DictUnZip(Storage.GetAll(), record.StorageKeys, record.StorageValues);
  return ToJson(record);
}

std::vector<const DynamicNumber*> Transport::ProduceNumbers() const {
  std::vector<const DynamicNumber*> numbers{&Config->duration};
  // An era without a capacity is left out here instead of throwing.
  if (const DynamicNumber* capacity = Config->storageCapacity.TryGet(Era())) numbers.push_back(capacity);
  return numbers;
}

void Transport::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, Name);
  CheckSavedName(record.Name, Name);
  Restore(record);
  // Comes after Restore because it judges the level taken from the save.
  CheckSavedLevel();
  LastTransportTimeStart = record.LastTransportTimeStart;
  LastTransportTimeStop = record.LastTransportTimeStop;
  CurrentMode = record.CurrentMode;
  Recalc();
}

void Transport::FinishDeserialization() {
  // Connecting puts the train at `From`, even if it was saved under way.
  if (!Points.empty()) ConnectToNodes(Scene::Current().FindAll<Node>());
  ResetTrainVisual();
  if (EraLevel != Config->initialEraLevel) Report(GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE);
}

}  // namespace pomvel::game

/*
 * Runs a building: its timed batches, the goods that come and go, and its saved state. Simulate
 * drives the work: it books the batch that is due, starts the next one if input and room allow,
 * and returns the time at which that one ends. Deliveries and pickups change the same stock
 * between batches, through StorageOrMeta, so each new batch is sized by what is there when it
 * starts. Init must come first, since nearly everything reads Config, and Deserialize then lays a
 * saved state over it. OnFrame moves no goods; it refreshes texts and shows queued numbers.
 */
#include "game/model/map/node.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/model/config/by_era.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/map/transport.h"
#include "game/model/progress/boosters.h"
#include "kit/core/qn_messenger.h"
#include "services/analytics/social_events.h"
#include "services/records/json.h"

namespace pomvel::game {
namespace {

constexpr float kSecondsBetweenFloatingNumbers = 0.5f;

}  // namespace

void Node::Init(std::string name, LevelConfig::Node& nodeConfig) {
  Config = nodeConfig;  // First, because the base builds the badge, which depends on the node's kind.
  UpgradeAndLockable::Init(nodeConfig);
  Object().SetName("node_" + name);
  Name = std::move(name);

  IsOnMap = true;
  CurrentMode = NodeMode::STORE;
  // With both times at 0, the first Simulate of an unlocked producer is due at once.
  ProduceTmpStorage = LastProduceTimeStart = LastProduceTimeStop = 0;
  for (const auto& [id, amount] : nodeConfig.initialStorage) Storage.Set(id, amount);

  NearestTransport = nullptr;
  // Lines connect after this, so a recycled node does not keep those of its earlier use.
  lines_.clear();
  floatingNumbersQueue.Clear();
  lastFloatingNumberTime = 0;
  if (Marker) {
    // Remembered at the first Init only; later ones put the marker back there, wherever the last
    // use has moved it.
    if (!markerHome_) markerHome_ = Marker->GetTransform().LocalPosition();
    Marker->GetTransform().SetLocalPosition(*markerHome_);
  }

  ResetInWorldUI();
  RefreshUI();
}

void Node::Connect(Transport& line) {
  NearestTransport = line;
  // Each line is listed once, but connecting again still makes it the nearest: A, B, A leaves the
  // list A, B and A as the nearest.
  if (std::ranges::find(lines_, NearestTransport) == lines_.end()) lines_.push_back(NearestTransport);
}

// The Config test allows a call before Init. The name decides here, not the configured type.
bool Node::ShowsStationAmounts() const { return Config && Config->stationInfo && Contains(Name, "station"); }

void Node::OnFrame() {
  if (!initialized || !App::Instance()->IsSimulating()) return;
  UpgradeAndLockable::OnFrame();

  if (ShowsStationAmounts()) {
    storage1 = WFUtils::NiceNumber(StorageOrMeta().Get(Config->stationInfo->storageResId0));
    storage2 = WFUtils::NiceNumber(StorageOrMeta().Get(Config->stationInfo->storageResId1));
  }

  const auto now = static_cast<float>(Time::Now());
  // Shows at most one number per frame. Of three queued together, if the first appears at 10 s,
  // the second follows just after 10.5 s and the third just after 11 s.
  if (floatingNumbersQueue.Count() > 0 && now - lastFloatingNumberTime > kSecondsBetweenFloatingNumbers) {
    lastFloatingNumberTime = now;
    const auto [amount, resourceId] = floatingNumbersQueue.Dequeue();
    SpawnNumber(amount, resourceId);
  }
}

void Node::PostUnlock() {
  if (Name == "sawmill_001") SocialEvents::Get().LogEvent(SocialEvents::kLevelAchieved, 1);
  Global::Instance()->Boosters->UnlockTimewarpBooster(Name);
  // Unlocks one line, the one that connected last, even if several end here.
  if (Config->unlockNearbyTransport && NearestTransport) NearestTransport->DoUnlock(false);
}

// Batches

void Node::ResetSimulationTimeTo(double, double newGameTime) {
  // ProduceTmpStorage is kept, so a batch under way falls due at the new time and is booked whole
  // by the next Simulate.
  LastProduceTimeStart = LastProduceTimeStop = newGameTime;
}

// Empty means that the node has nothing to schedule. A batch starts at the time of the call, not
// at the end of the last one: with a batch time of 5, a batch due at 12 but handled at 12.5 is
// followed by one that ends at 17.5. If none can start, the time returned is not in the future.
std::optional<double> Node::Simulate(double gameTime, bool isSilent) {
  if (IsLocked || !Config->canProduceResource) return std::nullopt;
  if (LastProduceTimeStop > gameTime) return LastProduceTimeStop;

  FinishBatch(gameTime, isSilent);
  if (CanStartBatch()) StartBatch(gameTime, isSilent);
  return LastProduceTimeStop;
}

bool Node::CanStartBatch() {
  if (Config->canConsumeResource && !(InputStorage() >= 1)) return false;
  // The size of the batch is not weighed: 99 of 100 in store is room enough to start a batch of
  // 10.
  if (HasOutputStorageSpaceLeft()) return true;
  // Else input that fills the store would keep out the very batches that make room for more.
  if (!Config->canConsumeResource) return false;
  // In a full store a refinery goes on if the batch frees at least what it adds: 20 used for 10
  // made may start, 5 used for 10 made may not.
  const auto [used, made] = NextBatch(GetVariables(0));
  return made <= used;
}

void Node::FinishBatch(double gameTime, bool isSilent) {
  // Cleared as it is read, so a later call without a new batch in between books nothing twice.
  const double batch = std::exchange(ProduceTmpStorage, 0);
  if (!(batch > 0)) return;
  Storage.Inc(gameTime, Config->produceResourceId, batch, false);
  CountAsProduced(gameTime, batch);
  if (!isSilent) QueueSpawnNumber(batch, Config->produceResourceId);
}

void Node::CountAsProduced(double gameTime, double amount) {
  Global::Instance()->TotalProduction->Inc(gameTime, Config->produceResourceId, amount);
  QNMessenger::Broadcast("produced", Config->produceResourceId, amount);
}

void Node::StartBatch(double gameTime, bool isSilent) {
  const NamedRegisters& vars = GetVariables(0);
  LastProduceTimeStart = gameTime;
  LastProduceTimeStop = gameTime + Config->produceTime.Eval(vars);
  // Must come before the stock is reduced, as NextBatch sizes the batch by the input still there.
  const auto [used, made] = NextBatch(vars);
  ProduceTmpStorage = made;
  if (!Config->canConsumeResource) return;

  // The input is gone from here on while the output waits in ProduceTmpStorage, which is why a
  // save has to carry that amount.
  StorageOrMeta().Inc(gameTime, Config->consumeResourceId, -used, false);
  if (!isSilent) QueueSpawnNumber(-used, Config->consumeResourceId);
}

Node::Yield Node::NextBatch(const NamedRegisters& vars) {
  const double fullBatch = GetProduceAmount().Eval(vars);
  if (!Config->canConsumeResource) return {.made = fullBatch};

  // A short input makes a proportionally smaller batch.
  const double need = fullBatch * Config->consumeAmountFactor;
  // With a factor or a full batch of 0, the division below would be 0 by 0; such a batch uses no
  // input and is made in full.
  if (!(need > 0)) return {.made = fullBatch};
  // With a full batch of 10 and a factor of 2 the need is 20. A stock of 5 is then used up and
  // makes 5 / (20 / 10) = 2.5.
  const double taken = std::min(InputStorage(), need);
  return {.used = taken, .made = taken / (need / fullBatch)};
}

// Rates

const DynamicNumber& Node::GetProduceAmount() const { return ByEra(Config->produceAmount, Era()); }

double Node::RateAt(int levelAdd) {
  const NamedRegisters& vars = GetVariables(levelAdd);
  const double amount = GetProduceAmount().Eval(vars);
  const double time = Config->produceTime.Eval(vars);
  return time > 0 ? amount / time : 0;
}

// For an open node other than a station, an era without a produce amount throws here, while
// IdealProductionPerSec gives 0 for it.
double Node::getProductionPerSecond(int levelAdd) {
  return IsOpen() && Config->type != LevelConfig::NodeType::STATION ? RateAt(levelAdd) : 0;
}

double Node::IdealProductionPerSec() { return HasProduceAmount() ? RateAt(0) : 0; }

double Node::ProduceProgress(double gameTime) {
  // A batch that ended before gameTime counts as no progress, so an idle node shows 0 instead of a
  // full bar.
  if (IsLocked || IdealProductionPerSec() <= 0 || LastProduceTimeStop < gameTime) return 0;
  return ShareOfTime(gameTime, LastProduceTimeStart, LastProduceTimeStop);
}

bool Node::IsInputIdle() {
  // Measured against a full batch, so it can be true while work goes on: with a need of 20 a stock
  // of 5 counts as idle, yet CanStartBatch asks for just 1.
  return HasProduceAmount() && InputStorage() < Eval(GetProduceAmount()) * Config->consumeAmountFactor;
}

bool Node::IsTransportTooSmall() {
  return NearestTransport && NearestTransport->IdealTransportPerSec() < IdealProductionPerSec();
}

// Goods in and out

StorageData& Node::StorageOrMeta() {
  // Falls back to the own storage while Config is not set.
  return Config && Config->hasMetaStorage ? Global::Instance()->MetaStorage->_storage : Storage;
}

double Node::InputStorageSpaceLeft(double amountToTryToPutIn) {
  // Input and output share one capacity. The sum can exceed it, as PutAmountToInput checks no
  // limit, so 109 in a store of 100 gives 0 and not -9.
  return HasUnlimitedSpace() ? amountToTryToPutIn : std::max(0.0, Eval(Config->storageCapacity) - Storage.AmountSum());
}

bool Node::HasOutputStorageSpaceLeft() {
  return HasUnlimitedSpace() || Storage.AmountSum() < Eval(Config->storageCapacity);
}

bool Node::Takes(std::string_view resourceId) const {
  return Config->type == LevelConfig::NodeType::STATION ||
         (Config->type == LevelConfig::NodeType::REFINERY && resourceId == Config->consumeResourceId);
}

// Neither the mode nor the resource matters: with room for 12, an offer of 30 gives 12.
double Node::CalcPossibleAmountToInput(NodeMode, std::string_view, double amount) {
  return std::min(amount, InputStorageSpaceLeft(amount));
}

double Node::SaleValue(std::string_view resourceId, double amount) {
  const double price = Global::Instance()->Resources->GetAutoConvertFactor(resourceId);
  // At a price of 2 and a multiplier of 1.5, 10 units bring 30.
  return WFUtils::StopAtLargest(price * amount * Eval(levelConfig().globalSellMultiplier));
}

void Node::PutAmountToInput(double gameTime, NodeMode mode, std::string_view convertResourceId, double amount,
                            bool isSilent) {
  const auto& resources = WFConfig::Instance().Global.resources;
  const GlobalConfig::Resource& resource = resources.at(convertResourceId);

  // Both the resource and the node must allow the sale; then the delivery's mode asks for it or
  // the resource is sold in any mode.
  const bool isSold = resource.IsAutoConvert() && Config->canAutoConvertOnInput &&
                      (mode == NodeMode::SELL || resource.autoConvertAlways);
  if (!isSold) {
    StorageOrMeta().Inc(gameTime, convertResourceId, amount, false);
    if (isSilent) return;
    PlaySound(resource.sfxStore);
    QueueSpawnNumber(amount, std::string(convertResourceId));
    return;
  }

  const double value = SaleValue(convertResourceId, amount);
  // The sold resource decides where the money goes, whether or not the node itself has
  // hasMetaStorage.
  StorageData& purse = resource.autoConvertIntoMeta ? Global::Instance()->MetaStorage->_storage : Storage;
  purse.Inc(gameTime, resource.autoConvertInto, value, false);
  // A silent delivery is booked like any other and skips just the sound, the effect and the
  // floating number.
  if (isSilent) return;
  const GlobalConfig::Resource& currency = resources.at(resource.autoConvertInto);
  PlaySound(currency.sfxSell);
  if (!currency.pfxSell.empty()) SpawnPFX(currency.pfxSell);
  QueueSpawnNumber(value, resource.autoConvertInto);
}

QNTuple<std::string, double> Node::CalcPossibleAmountFromOutput(std::string preferredResourceId) {
  // The preference counts only for a node that works from the player's stock.
  if (Config->hasMetaStorage) return {preferredResourceId, StorageOrMeta().Get(preferredResourceId)};
  return {Config->produceResourceId, Storage.AmountSum()};
}

void Node::ReduceAmountFromOutput(double gameTime, std::string_view resourceId, double amount) {
  StorageOrMeta().Inc(gameTime, resourceId, -amount, false);
}

// Saves

std::string Node::Serialize() {
  Data record{
      .IsLocked = IsLocked,
      .Level = Level,
      .EraLevel = EraLevel,
      .Name = Name,
      .Position = GetTransform().Position(),
      .CurrentMode = CurrentMode,
      .InputStorage = InputStorage(),
      .OutputStorage = OutputStorage(),
      .LastProduceTimeStart = LastProduceTimeStart,
      .LastProduceTimeStop = LastProduceTimeStop,
      .ProduceTmpStorage = ProduceTmpStorage,
  };
  // These lists hold the node's own storage, while InputStorage and OutputStorage above are read
  // from the player's stock if the node uses it.
  Persist::DictUnZip(Storage.GetAll(), record.StorageKeys, record.StorageValues);
  return ToJson(record);
}

std::vector<const DynamicNumber*> Node::LevelFedNumbers() const {
  std::vector<const DynamicNumber*> numbers = UpgradeAndLockable::LevelFedNumbers();
  // An unlimited node has no use for the capacity: the space checks return before they evaluate
  // it.
  if (!HasUnlimitedSpace()) numbers.push_back(&Config->storageCapacity);
  return numbers;
}

std::vector<const DynamicNumber*> Node::ProduceNumbers() const {
  std::vector<const DynamicNumber*> numbers{&Config->produceTime};
  // TryGet lets an era without an amount pass, where GetProduceAmount would throw.
  if (const DynamicNumber* amount = Config->produceAmount.TryGet(Era())) numbers.push_back(amount);
  return numbers;
}

void Node::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, Name);
  // A record of another node is refused before anything in this one changes.
  CheckSavedName(record.Name, Name);
  Restore(record);
  // Tests the node's own EraLevel, so it has to follow Restore. The initial era needs no entry in
  // the level's eras.
  if (EraLevel != Config->initialEraLevel && !levelConfig().eras.contains(Era())) {
    throw KeyNotFoundError("the level has no " + Era());
  }
  CheckSavedLevel();
  CurrentMode = record.CurrentMode;
  // Both times and the pending amount belong together: with them a batch under way ends when it
  // would have, without taking its input again.
  LastProduceTimeStart = record.LastProduceTimeStart;
  LastProduceTimeStop = record.LastProduceTimeStop;
  ProduceTmpStorage = record.ProduceTmpStorage;
}

void Node::FinishDeserialization() {
  ResetInWorldUI();
  // A loaded state did not come about through play, so its events are reported here. An unlocked
  // node beyond its initial era reports both.
  if (!IsLocked) Report(GameEvent::UPGRADE_AND_LOCKABLE_UNLOCK);
  if (EraLevel != Config->initialEraLevel) Report(GameEvent::UPGRADE_AND_LOCKABLE_ERA_UPGRADE);
}

}  // namespace pomvel::game

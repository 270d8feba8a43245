#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/map/upgrade_and_lockable.h"
#include "game/ui/framework/ui_popup_data_source.h"
#include "kit/core/qn_queue.h"
#include "kit/core/qn_tuple.h"

namespace pomvel::game {

class Transport;

/// A building: a producer or a refinery, which works in timed batches, or a station, which stores or sells what the
/// trains bring. A batch takes its input from the stock when it starts, and goes into the own storage when it ends.
class Node final : public UpgradeAndLockable, public UIPopupDataSource {
 public:
  struct Data {
    bool IsLocked = false;
    int Level = 0;
    int EraLevel = 0;
    std::string Name;
    Vec3 Position{0};
    NodeMode CurrentMode = NodeMode::STORE;
    double InputStorage = 0;
    double OutputStorage = 0;
    double LastProduceTimeStart = 0;
    double LastProduceTimeStop = 0;
    double ProduceTmpStorage = 0;
    std::optional<std::vector<std::string>> StorageKeys;
    std::optional<std::vector<double>> StorageValues;

    void Fields(auto& field) {
      field("IsLocked", IsLocked);
      field("Level", Level);
      field("EraLevel", EraLevel);
      field("Name", Name);
      field("Position", Position);
      field("CurrentMode", CurrentMode);
      field("InputStorage", InputStorage);
      field("OutputStorage", OutputStorage);
      field("LastProduceTimeStart", LastProduceTimeStart);
      field("LastProduceTimeStop", LastProduceTimeStop);
      field("ProduceTmpStorage", ProduceTmpStorage);
      field("StorageKeys", StorageKeys);
      field("StorageValues", StorageValues);
    }
  };

  /// On the map, in the configuration and in saves.
  std::string Name;
  Ref<LevelConfig::Node> Config;
  /// Only saved: a delivery goes by its line's mode.
  NodeMode CurrentMode = NodeMode::STORE;
  /// The line that connected last.
  Ref<Transport> NearestTransport;
  // The running batch, or else the last one.
  double LastProduceTimeStart = 0;
  double LastProduceTimeStop = 0;
  /// What the running batch will yield.
  double ProduceTmpStorage = 0;
  /// False for a node that a save holds and the map no longer does.
  bool IsOnMap = true;

  Template InWorldUITemplateRefinery;
  Template InWorldUITemplateProduction;
  Template InWorldUITemplateStation;
  /// Amounts and their resource ids, waiting to be shown.
  QNQueue<QNTuple<double, std::string>> floatingNumbersQueue;

  void Init(std::string name, LevelConfig::Node& nodeConfig);
  /// Called by a line that ends here.
  void Connect(Transport& line);

  void ResetSimulationTimeTo(double oldGameTime, double newGameTime) override;
  std::optional<double> Simulate(double gameTime, bool isSilent) override;

  // Rates. A batch time of 0 or less counts as producing nothing.
  /// Throws `NotImplementedError` when the node's era has none.
  const DynamicNumber& GetProduceAmount() const;
  double getProductionPerSecond(int levelAdd) override;
  double IdealProductionPerSec();
  /// From 0 to 1.
  double ProduceProgress(double gameTime);
  bool IsInputIdle();
  bool IsTransportTooSmall();

  /// The stock: the player's for a node with `hasMetaStorage`, else the own storage.
  StorageData& StorageOrMeta();
  double InputStorage() { return StorageOrMeta().Get(Config->consumeResourceId); }
  double OutputStorage() { return StorageOrMeta().Get(Config->produceResourceId); }
  double InputStorageSpaceLeft(double amountToTryToPutIn);
  bool HasOutputStorageSpaceLeft();

  /// Whether a train would unload this resource here.
  bool Takes(std::string_view resourceId) const;
  double CalcPossibleAmountToInput(NodeMode mode, std::string_view resourceId, double amount);
  /// Sells or stores a delivery, whatever the capacity.
  void PutAmountToInput(double gameTime, NodeMode mode, std::string_view convertResourceId, double amount,
                        bool isSilent);
  QNTuple<std::string, double> CalcPossibleAmountFromOutput(std::string preferredResourceId);
  void ReduceAmountFromOutput(double gameTime, std::string_view resourceId, double amount);

  // The closed form knows rates, but neither batches nor capacities.
  std::string_view GetConsumeResource() const override { return Config->consumeResourceId; }
  std::string_view GetProduceResource() const override { return Config->produceResourceId; }
  void NewReSimulate(double duration) override;
  void NewReSimulateReceive(NodeMode mode, std::string_view resourceId, double amount);
  void NewReSimulateDistribute(std::string_view resourceId, double duration) override;
  void PredictProduction(double duration, Amounts& productionMap) override;

  std::string GetPersistId() const override { return Name; }
  std::string GetPersistType() const override { return "Node"; }
  std::string GetPersistConfig() const override { return Name; }
  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override;

  /// Whether it keeps `storage1` and `storage2` up to date.
  bool ShowsStationAmounts() const;

  void OnFrame() override;
  bool HasPlaceOnMap() const override { return IsOnMap; }

  // The screen half.

  void OnEnable() override;
  void OnTap() override;
  /// Gives the tap area the outline and the place that fit the building's picture.
  Routine ClickAreaInSeconds();

  Template GetInWorldUITemplate() const override;
  void RefreshUILocked() override;
  void RefreshUI() override;
  std::string GetProductionInfoText(int levelAdd) override;
  std::string GetProductionAddInfoText(int levelAdd) override;
  std::string GetLevelText() const override;

  void RefreshUIPopup(UIPopup& popup, UIRoot& root) override;
  void OnPopupUIEvent(std::string_view command, bool firstRun) override;

  void QueueSpawnNumber(double amount, std::string resourceId);
  void SpawnNumber(double amount, const std::string& resourceId);

 private:
  /// What a batch, or steady work, takes from the stock and makes.
  struct Yield {
    double used = 0;
    double made = 0;
  };

  void PostUnlock() override;
  std::vector<const DynamicNumber*> LevelFedNumbers() const override;
  std::vector<const DynamicNumber*> ProduceNumbers() const override;

  bool HasUnlimitedSpace() const { return Config->hasUnlimitedOwnStorage || Config->hasMetaStorage; }
  void FinishBatch(double gameTime, bool isSilent);
  /// A batch starts on input when there is room for its output: space left in the store, or the space that its input
  /// frees.
  bool CanStartBatch();
  void StartBatch(double gameTime, bool isSilent);
  Yield NextBatch(const NamedRegisters& vars);
  void CountAsProduced(double gameTime, double amount);
  double SaleValue(std::string_view resourceId, double amount);
  bool HasProduceAmount() const { return Config && Config->produceAmount.contains(Era()); }
  double RateAt(int levelAdd);
  bool IsWorking() const;
  Yield YieldOver(double duration, double input);

  /// Every line that has connected here, in that order.
  std::vector<Ref<Transport>> lines_;
  float lastFloatingNumberTime = 0;
  /// Where the template put the marker.
  std::optional<Vec3> markerHome_;
};

}  // namespace pomvel::game

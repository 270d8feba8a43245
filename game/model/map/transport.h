#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/map/node.h"
#include "game/model/map/train_kind.h"
#include "game/model/map/upgrade_and_lockable.h"

namespace pomvel::game {

class TrainVisual;

/// A railway line between two nodes, with one train whose cargo is the line's `Storage`. The train never waits for
/// goods: it unloads, takes what there is, and leaves. It stands still while the line or either end is locked.
class Transport final : public UpgradeAndLockable, public UIPopupDataSource {
 public:
  using NodeType = TrainKind;

  struct Data {
    bool IsLocked = false;
    int Level = 0;
    std::optional<std::vector<std::string>> StorageKeys;
    std::optional<std::vector<double>> StorageValues;
    std::string Name;
    double LastTransportTimeStart = 0;
    double LastTransportTimeStop = 0;
    Vec3 Position{0};
    NodeMode CurrentMode = NodeMode::STORE;
    bool IsFrom = false;
    bool IsTo = false;
    int EraLevel = 0;

    void Fields(auto& field) {
      field("IsLocked", IsLocked);
      field("Level", Level);
      field("StorageKeys", StorageKeys);
      field("StorageValues", StorageValues);
      field("Name", Name);
      field("LastTransportTimeStart", LastTransportTimeStart);
      field("LastTransportTimeStop", LastTransportTimeStop);
      field("Position", Position);
      field("CurrentMode", CurrentMode);
      field("IsFrom", IsFrom);
      field("IsTo", IsTo);
      field("EraLevel", EraLevel);
    }
  };

  Template TrainVisualTemplate;
  /// The locomotive, then the wagons.
  std::vector<Ref<TrainVisual>> TrainVisuals;
  /// On the map, in the configuration and in saves.
  std::string Name;
  Ref<LevelConfig::Transport> Config;
  /// The track, relative to the line's position.
  std::vector<Vec3> Points;
  NodeMode CurrentMode = NodeMode::SELL;
  // The trip under way, or else the last one.
  double LastTransportTimeStart = 0;
  double LastTransportTimeStop = 0;
  // Once the line is connected, the train either stands at `CurrentNode` or travels to `DestinationNode`.
  Ref<Node> CurrentNode;
  Ref<Node> DestinationNode;
  // The nodes at the first and the last point of the track.
  Ref<Node> From;
  Ref<Node> To;
  NodeType nodeType = NodeType::EggsAndMilk;

  void Init(std::string name, LevelConfig::Transport& transportConfig, std::vector<Vec3> points);
  /// Measures the track again.
  void Recalc();
  /// Connects both ends and puts the train at `From`.
  void ConnectToNodes(std::span<const Ref<Node>> nodes);
  /// Throws `InvalidOperationError` without a track or without nodes.
  void ConnectNearestNodes(std::span<const Ref<Node>> nodes);
  /// A tie goes to the earlier node.
  static Ref<Node> FindNearestNode(std::span<const Ref<Node>> nodes, Vec3 pos);
  /// Brings the badge, the popup's picture and the train's kind up to date.
  void ResetTrainVisual();
  /// The kind of train that the chain at `To` calls for; none until the line is connected.
  std::optional<NodeType> ChainKind() const;

  /// Also puts the train, with its cargo, at `From`.
  void ResetSimulationTimeTo(double oldGameTime, double newGameTime) override;
  std::optional<double> Simulate(double gameTime, bool isSilent) override;

  bool IsEmpty() const { return Storage.AmountSum() <= 0; }
  Ref<Node> OtherNode() const { return GetOtherNode(CurrentNode); }
  Ref<Node> GetOtherNode(Ref<Node> node) const { return node == From ? To : From; }
  bool IsAnyConnectedNodeLocked() const { return (To && To->IsLocked) || (From && From->IsLocked); }
  /// Whether anything in the level could use stored goods. Once true, it stays true.
  bool IsPlaceInWarehouseAllowed();
  /// A line restored from a save that the map no longer holds has no track.
  bool HasPlaceOnMap() const override { return !Points.empty(); }

  /// Throws `NotImplementedError` when the line's era has none.
  const DynamicNumber& GetStorageCapacity() const;
  /// One load per round trip; 0 while the line is locked or hidden.
  double getProductionPerSecond(int levelAdd) override;
  /// One load per round trip, running or not.
  double CalcCurrentThroughput();
  /// One load per single trip.
  double IdealTransportPerSec();

  /// Whether the train, as things stand, would bring this resource from `sourceNode` into the other end.
  bool Delivers(Node& sourceNode, std::string_view resourceId) const;
  /// Hands the other end what the line can carry within `duration`, and returns what stays behind.
  double NewReSimulateMove(Node& sourceNode, std::string_view resourceId, double amount, double duration);

  std::string GetPersistId() const override { return Name; }
  std::string GetPersistType() const override { return "Transport"; }
  std::string GetPersistConfig() const override { return Name; }
  std::string Serialize() override;
  void Deserialize(const std::string& data) override;
  void FinishDeserialization() override;

  void OnFrame() override;
  void OnDrawGizmos() override;

  // The screen half.

  void OnTap() override;
  void RefreshUI() override;
  std::string GetProductionInfoText(int levelAdd) override;
  std::string GetProductionAddInfoText(int levelAdd) override;

  void RefreshUIPopup(UIPopup& popup, UIRoot& root) override;
  void OnPopupUIEvent(std::string_view command, bool firstRun) override;

 private:
  void Cleanup() override;
  void PostEraUpgrade() override { ResetTrainVisual(); }
  std::vector<const DynamicNumber*> ProduceNumbers() const override;

  bool IsHalted() const { return IsLocked || !From || !To || From->IsLocked || To->IsLocked; }
  void Load(double gameTime);
  void Unload(double gameTime, std::string_view resourceId, bool isSilent);
  /// At a refinery whose store is full, swaps what it has made for the input still on board, one for one, so that
  /// neither the store nor the train holds more than before. Without it, a store full of output and a train full of
  /// input would wait for each other for ever.
  void Trade(double gameTime, bool isSilent);
  double Depart(double gameTime, bool isSilent);
  double OneWayRateAt(int levelAdd);

  const std::string& EraTrain() const { return levelConfig().eras.at(Era()).train; }
  void AddVisual(const std::string& trainId, bool isWaggon);
  bool IsTrainShown() const { return initialized && !IsLocked && IsInSight(); }

  /// Where the locomotive is, from 0 at `From` to 1 at `To`.
  double TrackFraction() const;
  void PlaceVisuals();

  float pointsLength = 0;
  bool placeInWarehouseAllowed = false;
};

}  // namespace pomvel::game

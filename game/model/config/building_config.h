#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/model/config/global_config.h"

namespace pomvel::game {

/// What nodes and lines have in common. An era key is "era" followed by the era level.
struct UpgradeAndLockableConfig : RecordWithVariables {
  std::string sfxTap;
  bool initiallyLocked = false;
  bool clickable = true;
  bool disableUpgradingAndUnlocking = false;
  Formulas unlockCosts;
  OrderedMap<std::string, Formulas> upgradeCosts;  ///< By era key.
  std::vector<std::string> normalResourceIds;      ///< Listed by the storage even when it has none.
  bool hideZeroEntriesInWorld = false;
  std::string previewSprite;
  std::string popupTitleMain;
  std::string popupTitleSub;
  int tutorialId = 0;
  int initialLevel = 0;
  std::string sfxUnlock = "sfx_ui_money";
  std::string sfxUpgrade = "sfx_ui_money";
  std::string trackingUpgrade = "upgrade";
  std::string trackingUnlock = "unlock";
  std::string trackingEraUpgrade = "eraUpgrade";
  bool hideIfLocked = false;
  Vec3 markerOffset{0};
  int extraEachNthLevel = 0;  ///< Every so many levels pay a bonus; 0: none do.
  std::string extraEachNthLevelResource = "coin";
  std::string extraEachNthLevelPfx = "UIPFX_Coins";
  Formulas extraEachNthLevelAmount;  ///< By era key.
  std::string mainResourceId;        ///< Picks the tech-tree bonuses that apply.
  std::string area;
  OrderedMap<std::string, Amounts> eraUpgradeCosts;         ///< By the key of the era that the upgrade leaves.
  OrderedMap<std::string, Amounts> eraUpgradeRequirements;  ///< Likewise.
  int initialEraLevel = 1;

  // Both throw `NotImplementedError` for an era without an entry.
  const Amounts& GetEraUpgradeRequierementsByEra(std::string_view era) const;
  const Amounts& GetEraUpgradeCostsByEra(std::string_view era) const;

  void Fields(auto& field) {
    field("sfxTap", sfxTap);
    field("initiallyLocked", initiallyLocked);
    field("clickable", clickable);
    field("disableUpgradingAndUnlocking", disableUpgradingAndUnlocking);
    field("unlockCosts", unlockCosts, kNotNegative);
    field("upgradeCosts", upgradeCosts, kNotNegative);
    field("normalResourceIds", normalResourceIds);
    field("hideZeroEntriesInWorld", hideZeroEntriesInWorld);
    field("previewSprite", previewSprite);
    field("popupTitleMain", popupTitleMain);
    field("popupTitleSub", popupTitleSub);
    field("tutorialId", tutorialId);
    field("initialLevel", initialLevel);
    field("sfxUnlock", sfxUnlock);
    field("sfxUpgrade", sfxUpgrade);
    field("trackingUpgrade", trackingUpgrade);
    field("trackingUnlock", trackingUnlock);
    field("trackingEraUpgrade", trackingEraUpgrade);
    field("hideIfLocked", hideIfLocked);
    field("markerOffset", markerOffset);
    field("extraEachNthLevel", extraEachNthLevel);
    field("extraEachNthLevelResource", extraEachNthLevelResource);
    field("extraEachNthLevelPfx", extraEachNthLevelPfx);
    field("extraEachNthLevelAmount", extraEachNthLevelAmount, kNotNegative);
    field("mainResourceId", mainResourceId);
    field("area", area);
    field("eraUpgradeCosts", eraUpgradeCosts, kNotNegative);
    field("eraUpgradeRequirements", eraUpgradeRequirements);
    field("initialEraLevel", initialEraLevel);
    field("variables", variables);
  }
};

struct NodeConfig : UpgradeAndLockableConfig {
  enum class Type { STATION, PRODUCTION, REFINERY, TRANSPORT_STATION };
  friend constexpr auto EnumNames(Type) { return Names("STATION", "PRODUCTION", "REFINERY", "TRANSPORT_STATION"); }

  /// The goods that a station's badge and its popup show.
  struct StationInfo {
    std::string storageResId0;
    std::string storageResId1;
    std::string resourceId0;
    std::string resourceId1;
    std::string resourceId2;

    void Fields(auto& field) {
      field("storageResId0", storageResId0);
      field("storageResId1", storageResId1);
      field("resourceId0", resourceId0);
      field("resourceId1", resourceId1);
      field("resourceId2", resourceId2);
    }
  };

  Type type = Type::STATION;
  std::optional<StationInfo> stationInfo;
  std::string text;
  std::string assetIcon;
  bool hasOwnStorage = false;
  bool hasUnlimitedOwnStorage = false;
  DynamicNumber storageCapacity{"Node.storageCapacity", "", 0};  ///< Shared by input and output.
  OrderedMap<std::string, float> initialStorage;
  bool hasMetaStorage = false;  ///< Works on the player's stock.
  bool canConsumeResource = false;
  std::string consumeResourceId;
  bool canProduceResource = false;
  std::string produceResourceId;
  float consumeAmountFactor = 1;                         ///< Units of input for one of output.
  DynamicNumber produceTime{"Node.produceTime", "", 0};  ///< Seconds for one batch.
  Formulas produceAmount;                                ///< Of one batch, by era key.
  Vec3 transportConnectionOffsetWorldSpace{-1, -1, 0};   ///< From the node to where it expects a track to end.
  bool showStorage = false;
  bool canAutoConvertOnInput = false;  ///< Sells what is delivered for sale.
  std::string popupProduceText;
  bool unlockNearbyTransport = false;
  bool unlockLand = false;

  // Empty when the id names no resource.
  Ref<const GlobalConfig::Resource> ConsumeResource() const;
  Ref<const GlobalConfig::Resource> ProduceResource() const;
  bool CanPutInResource() const { return (hasOwnStorage && canConsumeResource) || hasMetaStorage; }

  void Fields(auto& field) {
    UpgradeAndLockableConfig::Fields(field);
    field("type", type);
    field("stationInfo", stationInfo);
    field("text", text);
    field("assetIcon", assetIcon);
    field("hasOwnStorage", hasOwnStorage);
    field("hasUnlimitedOwnStorage", hasUnlimitedOwnStorage);
    field("storageCapacity", storageCapacity);
    field("initialStorage", initialStorage, kNotNegative);
    field("hasMetaStorage", hasMetaStorage);
    field("canConsumeResource", canConsumeResource);
    field("consumeResourceId", consumeResourceId);
    field("canProduceResource", canProduceResource);
    field("produceResourceId", produceResourceId);
    field("consumeAmountFactor", consumeAmountFactor, kNotNegative);
    field("produceTime", produceTime);
    field("produceAmount", produceAmount, kNotNegative);
    field("transportConnectionOffsetWorldSpace", transportConnectionOffsetWorldSpace);
    field("showStorage", showStorage);
    field("canAutoConvertOnInput", canAutoConvertOnInput);
    field("popupProduceText", popupProduceText);
    field("unlockNearbyTransport", unlockNearbyTransport);
    field("unlockLand", unlockLand);
  }
};

struct TransportConfig : UpgradeAndLockableConfig {
  std::string text;
  Formulas storageCapacity;                             ///< By era key.
  DynamicNumber duration{"Transport.duration", "", 0};  ///< Seconds for one way.
  std::string train;
  std::vector<std::string> waggons;
  float waggonDistance = 1.6f;
  bool canSwitchMode = false;

  void Fields(auto& field) {
    UpgradeAndLockableConfig::Fields(field);
    field("text", text);
    field("storageCapacity", storageCapacity);
    field("duration", duration);
    field("train", train);
    field("waggons", waggons);
    field("waggonDistance", waggonDistance);
    field("canSwitchMode", canSwitchMode);
  }
};

struct TrainConfig : ConfigRecord {
  std::string asset;
  std::string type;
  int numDirections = 32;

  void Fields(auto& field) {
    field("asset", asset);
    field("type", type);
    field("numDirections", numDirections);
  }
};

}  // namespace pomvel::game

/*
 * Holds the settings of one level as plain data, with small records for some of its entries.
 * Figures that may depend on the state of play are a `DynamicNumber` or `Formulas` and need a
 * register file to give a value; the others are plain values. `Fields` hands each member with its
 * key to a visitor, which may read or write it, and members left alone keep the defaults given
 * here. The level also brings registers of its own, through the base struct.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/config/building_config.h"
#include "game/model/config/progress_config.h"

namespace pomvel::game {

/// One level's document. Nodes, lines and areas are keyed by their names on the level's map.
struct LevelConfig : RecordWithVariables {
  using UpgradeAndLockable = UpgradeAndLockableConfig;
  using Node = NodeConfig;
  using Transport = TransportConfig;
  using Train = TrainConfig;
  using Quest = QuestConfig;
  using Achievement = AchievementConfig;
  using TechTreeEntry = TechTreeEntryConfig;
  using Era = EraConfig;
  using Booster = BoosterConfig;
  using Area = AreaConfig;
  using NodeType = Node::Type;
  using StationInfo = Node::StationInfo;
  using BoosterLimitType = Booster::LimitType;

  // The values run from 0 to 2. The map `eras` is keyed by strings and not by this type.
  enum class ERAS { ERA1, ERA2, ERA3 };

  struct CustomNode {
    int id = 0;
    std::string train;

    void Fields(auto& field) {
      field("id", id);
      field("train", train);
    }
  };

  // A threshold and its icon. The list should rise, because the last match wins: with thresholds
  // 10 and 100 in that order, an amount of 50 gives the first icon and 100 gives the second.
  // Listed the other way round, 100 would give the icon for 10.
  struct AmountAssetIcon {
    double amount = 0;
    std::string assetIcon;

    void Fields(auto& field) {
      field("amount", amount);
      field("assetIcon", assetIcon);
    }
  };

  /// A stretch of an absence, of which only a share is played out.
  struct ResimulateDecrease {
    // An end and not a length: ends of 3600 and 7200 make the second stretch 3600 seconds long.
    double intervalEnd = 0;  ///< Seconds from the start of the absence.
    double factor = 0;

    void Fields(auto& field) {
      field("intervalEnd", intervalEnd);
      field("factor", factor);
    }
  };

  std::string mapFilename;
  std::string persistPrefix;
  std::vector<std::string> spriteResources;
  Vec3 defaultCameraPosition{0};
  // The constant 0 until it is set.
  DynamicNumber upgradeAndLockablePremiumUpgradeCost;
  OrderedMap<std::string, Quest> quests;
  OrderedMap<std::string, Achievement> achievements;
  OrderedMap<std::string, TechTreeEntry> techTreeEntrys;
  OrderedMap<std::string, Era> eras;  ///< By era key, in order.
  OrderedMap<std::string, CustomNode> customNodes;
  OrderedMap<std::string, Node> nodes;
  OrderedMap<std::string, Transport> transports;
  OrderedMap<std::string, Train> trains;
  OrderedMap<std::string, Booster> boosters;
  OrderedMap<std::string, Area> areas;
  // Optional, so that a level without this setting can be told from one whose map of formulas is
  // empty.
  std::optional<Formulas> baseIncomePerHour;
  // Formulas and not amounts, so what a level starts with can depend on the registers at the time
  // they are evaluated.
  Formulas initialResources;
  // The empty formula makes this a constant, and 1 leaves a product unchanged. The first argument
  // is the context that log messages show for it.
  DynamicNumber globalSellMultiplier{"globalSellMultiplier", "", 1};
  std::vector<AmountAssetIcon> uiOverproductionWarnings;
  std::string warningIconInput;
  std::string warningIconTransport;
  // A resource id, as are the two defaults below; a level may name other resources.
  std::string eraResource = "erapoint";
  std::string skillpointResource = "skillpoint";
  std::string idleCashResource = "cash";  ///< What offline earnings are paid in.
  // Here and in the next line, 1 is the neutral factor.
  double idleCashAddRewardedAdMultiplier = 1;
  double idleCashAddPremiumMultiplier = 1;
  double idleCashPremiumCost = 1;
  // The default is three days: 3 * 24 * 3600 = 259200.
  double maxResimulateSeconds = 259200;    ///< A longer absence counts as this long.
  // The default is one hour, a 72nd part of the longest absence that counts by default.
  double maxSlowResimulateSeconds = 3600;  ///< How much of a catch-up goes event by event.
  std::vector<ResimulateDecrease> resimulateDecrease;
  double idleCashIgnoreTime = 5;
  double idleCashMinTimeToShowPopup = 60;
  std::string idleCashAdPlacementId;
  std::string uiResourcesCoins;
  std::string uiResourcesCash;
  std::string uiBoosterCoins;
  std::string uiBoosterSpeed;
  int firstLevelAfterUnlock = 0;
  DynamicNumber timewarpFastForwardDuration;
  float timewarpSlotDuration = 86400;
  std::string timewarpUnlockNode;

  /// The icon of the last warning in the list whose threshold `amount` has reached; empty when there is none.
  std::string GetOverproductionWarningAsset(double amount) const;

  // Each line ties a document key to its member. A member added above also needs a line here, or
  // it would keep its default whatever the document says.
  void Fields(auto& field) {
    field("mapFilename", mapFilename);
    field("persistPrefix", persistPrefix);
    field("spriteResources", spriteResources);
    field("defaultCameraPosition", defaultCameraPosition);
    field("upgradeAndLockablePremiumUpgradeCost", upgradeAndLockablePremiumUpgradeCost, kNotNegative);
    field("quests", quests);
    field("achievements", achievements);
    field("techTreeEntrys", techTreeEntrys);
    field("eras", eras);
    field("customNodes", customNodes);
    field("nodes", nodes);
    field("transports", transports);
    field("trains", trains);
    field("boosters", boosters);
    field("areas", areas);
    // `kNotNegative` is passed once with the whole optional map, not entry by entry.
    field("baseIncomePerHour", baseIncomePerHour, kNotNegative);
    field("initialResources", initialResources, kNotNegative);
    field("globalSellMultiplier", globalSellMultiplier, kNotNegative);
    field("uiOverproductionWarnings", uiOverproductionWarnings);
    field("warningIconInput", warningIconInput);
    field("warningIconTransport", warningIconTransport);
    field("eraResource", eraResource);
    field("skillpointResource", skillpointResource);
    field("idleCashResource", idleCashResource);
    field("idleCashAddRewardedAdMultiplier", idleCashAddRewardedAdMultiplier, kNotNegative);
    field("idleCashAddPremiumMultiplier", idleCashAddPremiumMultiplier, kNotNegative);
    field("idleCashPremiumCost", idleCashPremiumCost, kNotNegative);
    field("maxResimulateSeconds", maxResimulateSeconds);
    field("maxSlowResimulateSeconds", maxSlowResimulateSeconds);
    field("resimulateDecrease", resimulateDecrease);
    field("idleCashIgnoreTime", idleCashIgnoreTime);
    field("idleCashMinTimeToShowPopup", idleCashMinTimeToShowPopup);
    field("idleCashAdPlacementId", idleCashAdPlacementId);
    field("uiResourcesCoins", uiResourcesCoins);
    field("uiResourcesCash", uiResourcesCash);
    field("uiBoosterCoins", uiBoosterCoins);
    field("uiBoosterSpeed", uiBoosterSpeed);
    field("firstLevelAfterUnlock", firstLevelAfterUnlock);
    field("timewarpFastForwardDuration", timewarpFastForwardDuration);
    field("timewarpSlotDuration", timewarpSlotDuration);
    field("timewarpUnlockNode", timewarpUnlockNode);
    // Inherited from `RecordWithVariables`, which has no `Fields`. It must be filled before the
    // first `GetVariables`, which keeps what it builds.
    field("variables", variables);
  }
};

}  // namespace pomvel::game

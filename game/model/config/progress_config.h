/*
 * Describes the goals, upgrades and unlocks of a level as plain records: members with defaults,
 * plus a `Fields` template that hands each key and member to whatever visitor it is given. The
 * visitor does the reading or writing, so a record knows nothing of the document's format. A
 * member takes part only if `Fields` names it, and the key is part of the document's format, so
 * renaming a key breaks existing documents while renaming a member does not. `kNotNegative` goes
 * along with prices, rewards and booster factors, where a value below zero would turn a payment or
 * a multiplication around.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/model/config/config_record.h"
#include "game/model/config/dynamic_number.h"
#include "game/model/config/game_event.h"

namespace pomvel::game {

// The records of a level's document that say how the player gets on in it.

struct QuestConfig : ConfigRecord {
  Amounts rewardCurrency;
  GameEvent solveAction = GameEvent::NONE;
  std::optional<std::string> solveIdentifier;  ///< Absent: any.
  double solveValue = 0;                       ///< 0 or less: any.
  std::string description;

  // `solveValue` goes without `kNotNegative` on purpose, since zero and below have a meaning of
  // their own. The reward is bounded, because a negative one would take currency away.
  void Fields(auto& field) {
    field("rewardCurrency", rewardCurrency, kNotNegative);
    field("solveAction", solveAction);
    field("solveIdentifier", solveIdentifier);
    field("solveValue", solveValue);
    field("description", description);
  }
};

// The rewards and the goal are formulas rather than fixed numbers, so they have to be evaluated
// against the shared registers, after this record's own variables have been written there.
struct AchievementConfig : RecordWithVariables {
  Formulas reward;      ///< Paid when collected.
  Formulas autoReward;  ///< Paid when reached.
  std::string title;
  std::string description;
  std::string resourceId;  ///< Whose lifetime production counts.
  DynamicNumber progressGoal;
  std::string popupTitleSub;

  void Fields(auto& field) {
    field("reward", reward, kNotNegative);
    field("autoReward", autoReward, kNotNegative);
    field("title", title);
    field("description", description);
    field("resourceId", resourceId);
    field("progressGoal", progressGoal);
    field("popupTitleSub", popupTitleSub);
    // `variables` is not declared here but comes from the base. It still has to be listed, because
    // this `Fields` hides any that the base might have, and a visitor would otherwise never see
    // it.
    field("variables", variables);
  }
};

struct TechTreeEntryConfig : ConfigRecord {
  enum class TechTreeEntryType {
    UPGRADE_COST,
    RESOURCE_VALUE,
    TRANSPORT_SPEED,
    BOOSTER_DURATION,
    NODE_PRODUCTION_SPEED
  };
  // The names stand in the same order as the enumerators. Keep the two lists in step when adding a
  // type, and treat the spellings as part of the document's format.
  friend constexpr auto EnumNames(TechTreeEntryType) {
    return Names("UPGRADE_COST", "RESOURCE_VALUE", "TRANSPORT_SPEED", "BOOSTER_DURATION", "NODE_PRODUCTION_SPEED");
  }

  std::string parent_id;
  int parent_level_req = 0;
  Vec2 ui_position{0};
  Formulas upgradeCost;
  TechTreeEntryType bonus_type = TechTreeEntryType::UPGRADE_COST;
  std::string bonus_icon;
  std::string bonus_target_icon;
  std::string bonus_type_parameter;  ///< The resource or booster that the bonus applies to.
  // The relative and the absolute part are separate formulas, and code that applies a bonus asks
  // for each on its own, as `GameResources::GetAutoConvertFactor` does for `RESOURCE_VALUE`.
  // Neither is bounded below in `Fields`, so users must cope with a negative bonus; that function
  // clamps its result at 0.
  DynamicNumber bonus_value_rel;
  DynamicNumber bonus_value_abs;
  bool small_design = false;

  void Fields(auto& field) {
    field("parent_id", parent_id);
    field("parent_level_req", parent_level_req);
    field("ui_position", ui_position);
    field("upgradeCost", upgradeCost, kNotNegative);
    field("bonus_type", bonus_type);
    field("bonus_icon", bonus_icon);
    field("bonus_target_icon", bonus_target_icon);
    field("bonus_type_parameter", bonus_type_parameter);
    field("bonus_value_rel", bonus_value_rel);
    field("bonus_value_abs", bonus_value_abs);
    field("small_design", small_design);
  }
};

struct EraConfig : ConfigRecord {
  int id = 0;
  int start_year = 0;
  int end_year = 0;
  // With a start of 1850, an end of 1870 and 400 here, the 400 points cover all 20 years; it is
  // not a price per year.
  int era_points_required = 0;  ///< To take the year from start to end.
  float progress_bar_width = 0;
  std::string train;
  std::string color;
  std::vector<std::string> resources;
  std::vector<std::string> buildingSprites;

  void Fields(auto& field) {
    field("id", id);
    field("start_year", start_year);
    field("end_year", end_year);
    field("era_points_required", era_points_required);
    field("progress_bar_width", progress_bar_width);
    field("train", train);
    field("color", color);
    field("resources", resources);
    field("buildingSprites", buildingSprites);
  }
};

struct BoosterConfig : ConfigRecord {
  enum class LimitType { DURATION, CHARGES, COST };
  friend constexpr auto EnumNames(LimitType) { return Names("DURATION", "CHARGES", "COST"); }

  std::string name;
  std::string variable;                     ///< The register through which it acts.
  // Mutable so that the lookup can be cached through a const config. It is optional because 0 is a
  // possible index and could not mean "not looked up yet". It is left out of `Fields`, being
  // derived from `variable`: whoever changes that name must also reset this.
  mutable std::optional<int> idx_variable;  ///< That register's index, once looked up.
  // With 2 for on and 1 for off, a speed of 10 becomes 20 while the booster runs and stays 10
  // otherwise. Both start at 0, which would make the product 0, so a neutral booster needs an
  // explicit 1.
  double variable_on = 0;                   ///< Boosters multiply speeds and earnings, so neither value is below 0.
  double variable_off = 0;
  Formulas cost;
  double duration = 0;
  double initialDuration = 0;
  LimitType limitType = LimitType::DURATION;
  double maxDuration = 0;
  double freeChargeEachSeconds = 0;
  double maxChargesFromIdle = 0;
  int initialCharges = 0;
  int maxVideoChargesPerDay = 0;
  bool hasVideoChargesLimit = false;
  std::string trackingActivate = "booster_activate";
  std::string trackingExtend = "booster_extend";
  std::string adPlacementId;
  double premiumCost = 0;

  void Fields(auto& field) {
    field("name", name);
    field("variable", variable);
    field("variable_on", variable_on, kNotNegative);
    field("variable_off", variable_off, kNotNegative);
    field("cost", cost, kNotNegative);
    field("duration", duration);
    field("initialDuration", initialDuration);
    field("limitType", limitType);
    field("maxDuration", maxDuration);
    field("freeChargeEachSeconds", freeChargeEachSeconds);
    field("maxChargesFromIdle", maxChargesFromIdle);
    field("initialCharges", initialCharges);
    field("maxVideoChargesPerDay", maxVideoChargesPerDay);
    field("hasVideoChargesLimit", hasVideoChargesLimit);
    field("trackingActivate", trackingActivate);
    field("trackingExtend", trackingExtend);
    field("adPlacementId", adPlacementId);
    // Bounded because a price is booked as its negation: a cost of -5 handed to
    // `GameResources::PayPremium` would add 5 to the stock.
    field("premiumCost", premiumCost, kNotNegative);
  }
};

struct AreaConfig : RecordWithVariables {
  // Formulas, so they must be evaluated into plain amounts before they can go to something like
  // `GameResources::CheckCurrencyPopup`. `unlockRequirements` holds plain amounts already.
  Formulas unlockCosts;
  std::string text;
  std::string previewSprite;
  int era = 0;  ///< The era level that unlocking it opens.
  Amounts unlockRequirements;
  std::string popupTitleMain;
  std::string popupTitleSub;
  std::string trackingUnlock = "unlockArea";

  void Fields(auto& field) {
    field("unlockCosts", unlockCosts, kNotNegative);
    field("text", text);
    field("previewSprite", previewSprite);
    field("era", era);
    field("unlockRequirements", unlockRequirements);
    field("popupTitleMain", popupTitleMain);
    field("popupTitleSub", popupTitleSub);
    field("trackingUnlock", trackingUnlock);
    field("variables", variables);
  }
};

}  // namespace pomvel::game

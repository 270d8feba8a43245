/*
 * Holds the settings shared by all levels as plain data, with small records for the entries of its
 * maps and lists. Each struct has a `Fields` template that hands every member, with its key, to a
 * visitor, and the visitor decides what to do with them. Members go by reference, so one list can
 * serve for reading and for writing. A member that the visitor leaves alone keeps the default
 * given here.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/config/config_record.h"
#include "game/model/config/dynamic_number.h"
#include "game/model/config/tutorial_config.h"

namespace pomvel::game {

/// The document "global": what all levels have in common. Texts for the player are translation keys.
struct GlobalConfig {
  using TutorialStep = TutorialStepConfig;
  using TutorialSubStep = TutorialSubStepConfig;

  // An entry of `levels`, whose place in playing order comes from that map and not from
  // `integerId`.
  struct LevelInfo {
    int integerId = 0;
    std::string text;
    Amounts unlockRequirements;

    // The string is the key that the visitor sees, and it does not follow a renamed member by
    // itself. A new member needs a line here, or visitors will not know of it.
    void Fields(auto& field) {
      field("integerId", integerId);
      field("text", text);
      field("unlockRequirements", unlockRequirements);
    }
  };

  struct Notification {
    int timeout = 0;  ///< Seconds after the loss of focus.
    std::string title;
    std::string text;

    void Fields(auto& field) {
      field("timeout", timeout);
      field("title", title);
      field("text", text);
    }
  };

  // An entry of `paymentProducts`, found by the map's key; `productType` is a separate value.
  struct PaymentProduct {
    std::string productType;
    // False unless set, so a product has to ask for its place in the shop.
    bool visibleInShop = false;
    // A map, so one purchase can bring several currencies at once.
    Amounts rewardCurrency;
    int bonusPercentage = 0;
    bool mostPopular = false;

    void Fields(auto& field) {
      field("productType", productType);
      field("visibleInShop", visibleInShop);
      // `kNotNegative` goes along as a third argument for the reward only; the bonus percentage is
      // handed over without it.
      field("rewardCurrency", rewardCurrency, kNotNegative);
      field("bonusPercentage", bonusPercentage);
      field("mostPopular", mostPopular);
    }
  };

  // The duration may be a fraction, but the cost is a whole number.
  struct FastForwardPackage {
    float forwardDuration = 0;
    int premiumCost = 0;

    void Fields(auto& field) {
      field("forwardDuration", forwardDuration);
      field("premiumCost", premiumCost, kNotNegative);
    }
  };

  // Its `variables` become registers through `GetVariables`, which builds them once and keeps
  // them. They must therefore be filled in before the first such call, since a later change would
  // not show.
  struct Resource : RecordWithVariables {
    std::string text;
    std::string assetIcon;
    std::string assetIconSmall;
    std::string autoConvertInto;  ///< What it is sold for.
    std::string assetIconXL;
    // The constant 0 until it is set, so naming a target in `autoConvertInto` does not by itself
    // give a factor.
    DynamicNumber autoConvertFactor;
    bool autoConvertAlways = false;    ///< Sold even by a line that is told to store.
    bool autoConvertIntoMeta = false;  ///< The proceeds go to the player, not to the station.
    int order = 0;
    std::string sfxSell;
    std::string pfxSell;
    std::string sfxStore;
    std::string resourceType;
    bool showMissingCurrencyPopup = false;

    // The target alone decides this; `autoConvertAlways` without a target still gives false.
    bool IsAutoConvert() const { return !autoConvertInto.empty(); }

    void Fields(auto& field) {
      field("text", text);
      field("assetIcon", assetIcon);
      field("assetIconSmall", assetIconSmall);
      field("autoConvertInto", autoConvertInto);
      field("assetIconXL", assetIconXL);
      field("autoConvertFactor", autoConvertFactor, kNotNegative);
      field("autoConvertAlways", autoConvertAlways);
      field("autoConvertIntoMeta", autoConvertIntoMeta);
      field("order", order);
      field("sfxSell", sfxSell);
      field("pfxSell", pfxSell);
      field("sfxStore", sfxStore);
      field("resourceType", resourceType);
      field("showMissingCurrencyPopup", showMissingCurrencyPopup);
      // The member is inherited, and the base struct has no `Fields` of its own, so it has to be
      // listed here.
      field("variables", variables);
    }
  };

  std::string urlSupport;
  std::string urlAgb;
  std::string urlPrivacy;
  bool canLoad = true;  ///< False: no save is ever loaded.
  std::string adGameIdAdroid;
  std::string adGameIdiOS;
  float maxAdSafetyTimeout = 0;
  // The default of 300 is five minutes of game time.
  double statsBinTimeout = 300;  ///< Game seconds over which a storage measures its rates.
  std::string trackingAgb;
  std::string trackingTutorialStart;
  std::string trackingTutorialStep;
  std::vector<std::string> globalStoragePersistIds;  ///< The objects that all levels share one save for.
  std::string globalPersistPrefix;
  std::string firstLevelPersistPrefix;
  OrderedMap<std::string, LevelInfo> levels;  ///< In playing order.
  std::vector<Notification> notifications;
  OrderedMap<std::string, PaymentProduct> paymentProducts;
  std::string premiumShopAdPlacementId;
  double premiumShopAdPremiumReward = 0;
  int premiumShopAdPremiumInterval = 0;  ///< Real seconds between two videos.
  std::string premiumResource;
  float feedbackDialogDelay = 0;
  // An absent entry is not the same as an empty map: the empty map is still a prompt, only one
  // that lists no amounts.
  std::vector<std::optional<Amounts>> feedbackConditions;  ///< One for each prompt. An absent one ends the prompts.
  std::string feedbackEmail;
  std::string timewarpPlacementId;
  double timewarpPremiumCost = 0;
  OrderedMap<std::string, FastForwardPackage> fastForwardPackages;
  OrderedMap<std::string, Resource> resources;
  std::string defaultTutorialType = "shortArrow";
  OrderedMap<std::string, OrderedMap<std::string, TutorialStep>> tutorials;  ///< By tutorial type, then by step id.

  // Maps and lists are handed over whole. The records in them have a `Fields` of their own through
  // which a visitor can go on.
  void Fields(auto& field) {
    field("urlSupport", urlSupport);
    field("urlAgb", urlAgb);
    field("urlPrivacy", urlPrivacy);
    field("canLoad", canLoad);
    field("adGameIdAdroid", adGameIdAdroid);
    field("adGameIdiOS", adGameIdiOS);
    field("maxAdSafetyTimeout", maxAdSafetyTimeout);
    field("statsBinTimeout", statsBinTimeout);
    field("trackingAgb", trackingAgb);
    field("trackingTutorialStart", trackingTutorialStart);
    field("trackingTutorialStep", trackingTutorialStep);
    field("globalStoragePersistIds", globalStoragePersistIds);
    field("globalPersistPrefix", globalPersistPrefix);
    field("firstLevelPersistPrefix", firstLevelPersistPrefix);
    field("levels", levels);
    field("notifications", notifications);
    field("paymentProducts", paymentProducts);
    field("premiumShopAdPlacementId", premiumShopAdPlacementId);
    field("premiumShopAdPremiumReward", premiumShopAdPremiumReward, kNotNegative);
    field("premiumShopAdPremiumInterval", premiumShopAdPremiumInterval);
    field("premiumResource", premiumResource);
    field("feedbackDialogDelay", feedbackDialogDelay);
    // Handed over as a list of optionals, so that a visitor can keep an absent entry apart from an
    // empty one.
    field("feedbackConditions", feedbackConditions);
    field("feedbackEmail", feedbackEmail);
    field("timewarpPlacementId", timewarpPlacementId);
    field("timewarpPremiumCost", timewarpPremiumCost, kNotNegative);
    field("fastForwardPackages", fastForwardPackages);
    field("resources", resources);
    field("defaultTutorialType", defaultTutorialType);
    field("tutorials", tutorials);
  }
};

}  // namespace pomvel::game

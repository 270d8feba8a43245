/*
 * Edits one snippet at a time in the small level's YAML files and checks how the reader takes the
 * result. A refused edit has to raise a DocumentError that begins with the file, the line, the
 * path of the field and the problem; an accepted one has to be read without an exception.
 * Shipped() supplies the text, the test swaps the snippet and works out the line, and Read()
 * parses the text into a config. The constructor registers the reader for DynamicNumber first,
 * because Read() passes the registered readers on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/content_folder.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "game/app/bootstrap.h"
#include "game/model/config/wf_config.h"
#include "services/records/read_value.h"
#include "services/storage/files.h"

namespace pomvel::game {
namespace {

/// The small level's documents, read as the game reads them.
class Documents : public testing::Test {
 protected:
  Documents() { readers.Register<DynamicNumber>(Bootstrap::FromDynamicNumber); }

  static std::string Shipped(std::string_view file) {
    return ReadFile(ContentFolder::Path() / "../tests/small_level" / file).value();
  }

  // The file name does two jobs: the parser gets it along with the text, and it picks the config
  // type. Any name other than kGlobal is read as a level.
  void Read(std::string_view file, const std::string& text) const {
    const Document document = Document::ParseYaml(text, std::string(file));
    if (file == kGlobal) {
      ReadDocument<GlobalConfig>(document, &readers);
    } else {
      ReadDocument<LevelConfig>(document, &readers);
    }
  }

  // Both names are paths below tests/small_level and also the text that an error message has to
  // begin with.
  static constexpr std::string_view kGlobal = "Configs/global.yaml";
  static constexpr std::string_view kLevel = "Configs/level0.yaml";

  Engine engine;
  CustomReaders readers;
};

TEST_F(Documents, RefuseNegativeAmountsAndEndlessNumbersWithFileLineAndField) {
  constexpr std::string_view kNegative = "expected a number of 0 or more, found";
  constexpr std::string_view kEndless = "expected a finite number or a formula, found";
  // A case may leave out the last two members. They are then empty, which marks an edit that has
  // to be accepted.
  struct Case {
    std::string_view file;
    std::string_view from;
    std::string_view to;
    std::string_view field;    ///< Of the last line of `to`. Empty: the document is read.
    std::string_view problem;  ///< Ditto.
  };
  // Some values are chosen for their edges. -1e-50 has to be refused although it would round to -0
  // in single precision, and 1e999 is endless because it overflows a double. ' -4' and ' +nan '
  // are quoted in the YAML, so their spaces reach the reader.
  const Case cases[] = {
      {kLevel, "variable_off: 1", "variable_off: -1e308", "boosters.coins.variable_off", kNegative},
      {kLevel, "variable_on: 2", "variable_on: -2", "boosters.coins.variable_on", kNegative},
      {kLevel, "initialResources: {coin: 100", "initialResources: {coin: -100", "initialResources.coin", kNegative},
      {kLevel, "globalSellMultiplier: coinBoost", "globalSellMultiplier: -1", "globalSellMultiplier", kNegative},
      {kLevel, "upgradeAndLockablePremiumUpgradeCost: 4", "upgradeAndLockablePremiumUpgradeCost: ' -4'",
       "upgradeAndLockablePremiumUpgradeCost", kNegative},
      {kLevel, "eraUpgradeCosts: {era1: {coin: 200}}", "eraUpgradeCosts: {era1: {coin: -200}}",
       "nodes.farm.eraUpgradeCosts.era1.coin", kNegative},
      {kLevel, "era2: 10 * base * level}", "era2: -1e-50}", "nodes.farm.produceAmount.era2", kNegative},
      {kLevel, "consumeAmountFactor: 2", "consumeAmountFactor: -2", "nodes.bakery.consumeAmountFactor", kNegative},
      {kLevel, "{era1: 7 * level, era2: 0}", "{era1: 7 * level, era2: -7}", "nodes.farm.extraEachNthLevelAmount.era2",
       kNegative},
      {kLevel, "unlockCosts: {coin: 500}", "unlockCosts: {coin: -500}", "areas.area2.unlockCosts.coin", kNegative},
      {kGlobal, "premiumShopAdPremiumReward: 5", "premiumShopAdPremiumReward: -5", "premiumShopAdPremiumReward",
       kNegative},
      {kGlobal, "premiumCost: 8", "premiumCost: -8", "fastForwardPackages.hour.premiumCost", kNegative},
      {kGlobal, "premiumResource: cash",
       "premiumResource: cash\npaymentProducts: {gems: {rewardCurrency: {cash: -1e308}}}",
       "paymentProducts.gems.rewardCurrency.cash", kNegative},
      {kGlobal, "autoConvertFactor: base * convertFactorBonusRel + convertFactorBonusAbs", "autoConvertFactor: -0.5",
       "resources.egg.autoConvertFactor", kNegative},
      {kLevel, "globalSellMultiplier: coinBoost", "globalSellMultiplier: inf", "globalSellMultiplier", kEndless},
      {kLevel, "upgradeAndLockablePremiumUpgradeCost: 4", "upgradeAndLockablePremiumUpgradeCost: NaN",
       "upgradeAndLockablePremiumUpgradeCost", kEndless},
      {kLevel, "produceTime: 10 / speedBoost / nodeProductionSpeedBonusRel", "produceTime: -Infinity",
       "nodes.farm.produceTime", kEndless},
      {kLevel, "produceTime: 10 / speedBoost / nodeProductionSpeedBonusRel", "produceTime: ' +nan '",
       "nodes.farm.produceTime", kEndless},
      {kLevel, "globalSellMultiplier: coinBoost", "globalSellMultiplier: -.Inf", "globalSellMultiplier", kEndless},
      {kLevel, "upgradeAndLockablePremiumUpgradeCost: 4", "upgradeAndLockablePremiumUpgradeCost: .nan",
       "upgradeAndLockablePremiumUpgradeCost", kEndless},
      {kLevel, "timewarpFastForwardDuration: 600 * timeWarpBonusDurationRel + timeWarpBonusDurationAbs",
       "timewarpFastForwardDuration: 1e999", "timewarpFastForwardDuration", kEndless},
      // Where a number below 0 has a meaning, or is no amount, it stays; a formula is left to the storages.
      {kLevel, "variables: {base: 0,", "variables: {base: -3,"},
      {kLevel, "duration: 60,", "duration: 60, freeChargeEachSeconds: -1,"},
      {kLevel, "produceAmount: {era1: base * level", "produceAmount: {era1: 0 - base * level"},
      {kGlobal, "autoConvertFactor: base", "autoConvertFactor: -base"},
  };
  for (const auto& [file, from, to, field, problem] : cases) {
    const std::string shipped = Shipped(file);
    // Without this check, a snippet that is no longer in the file would leave the text unedited,
    // and a case that expects no exception would pass without testing anything.
    ASSERT_THAT(shipped, testing::HasSubstr(from));
    const std::string text = Replace(shipped, from, to);
    if (field.empty()) {
      EXPECT_NO_THROW(Read(file, text)) << to;
      continue;
    }
    // Offset of the last line of `to`, where the faulty field stands. For "premiumResource:
    // cash\npaymentProducts..." the first 22 characters are skipped. Without a line break rfind
    // gives npos, npos + 1 wraps to 0, and nothing is skipped.
    const std::size_t lastLine = text.find(to) + to.substr(0, to.rfind('\n') + 1).size();
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(lastLine), '\n');
    const std::string message = fmt::format("{}:{}: {}: {}", file, line, field, problem);
    // The expected text stops at "found", so only the beginning is compared and the rest of the
    // message is left open.
    EXPECT_THAT([&] { Read(file, text); }, testing::ThrowsMessage<DocumentError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace pomvel::game

/*
 * Checks that overproduction icons go by list order, not size: 150 reaches 100 and then 10, so the
 * later entry, yellow, wins.
 */
#include "game/model/config/level_config.h"

#include <gtest/gtest.h>

namespace pomvel::game {
namespace {

TEST(LevelConfig, WarnsWithTheLastThresholdReachedInListOrder) {
  LevelConfig level;
  level.uiOverproductionWarnings = {{100, "orange"}, {10, "yellow"}, {1000, "red"}};
  const std::pair<double, const char*> cases[] = {{5, ""}, {150, "yellow"}, {1000, "red"}};
  for (const auto& [amount, icon] : cases) EXPECT_EQ(level.GetOverproductionWarningAsset(amount), icon) << amount;
}

}  // namespace
}  // namespace pomvel::game

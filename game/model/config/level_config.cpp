/*
 * Picks a warning icon by scanning the whole list, where a later match replaces an earlier one.
 */
#include "game/model/config/level_config.h"

namespace pomvel::game {

std::string LevelConfig::GetOverproductionWarningAsset(double amount) const {
  std::string icon;
  for (const AmountAssetIcon& warning : uiOverproductionWarnings) {
    if (warning.amount <= amount) icon = warning.assetIcon;
  }
  return icon;
}

}  // namespace pomvel::game

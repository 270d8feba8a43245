#pragma once

#include <string_view>

#include "engine/scene/scene_behaviour.h"
#include "game/model/config/named_registers.h"

namespace pomvel::game {

/// The one place that takes premium currency, and that knows what a good sells for.
class GameResources final : public SceneBehaviour {
 public:
  void Init();

  /// Whether the player has that much. If not, the missing-currency popup opens.
  bool CheckPremium(double premiumCost);
  /// Does not look at the stock: ask `CheckPremium` first.
  void PayPremium(double premiumCost, std::string_view trackingItemType, std::string_view trackingItemId);
  /// Opens the missing-currency popup for the first of these resources that asks for it, and says whether it did.
  bool CheckCurrencyPopup(const Amounts& configUnlockCosts);

  /// How much of its `autoConvertInto` one unit turns into, with the tech tree's bonuses.
  double GetAutoConvertFactor(std::string_view resourceId);
  NamedRegisters& GetVariables(std::string_view resourceId, double convertFactorBonusAbs, double convertFactorBonusRel);

 private:
  int _idxConvertFactorBonusAbs = 0;
  int _idxConvertFactorBonusRel = 0;
};

}  // namespace pomvel::game

/*
 * Checks and takes premium currency, and works out the factor at which a good is converted. A
 * purchase runs in two steps, a check that may open the popup and then a payment that trusts the
 * check. The conversion factor comes from a formula that reads the register file shared by the
 * whole game, so the registers are filled immediately before each evaluation. `Init` has to run
 * first, because it finds the indices of the bonus registers.
 */
#include "game/model/economy/game_resources.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/model/config/variables.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/progress/tech_tree.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_missing_currency.h"
#include "services/analytics/game_analytics.h"

namespace pomvel::game {
namespace {

const GlobalConfig& Config() { return WFConfig::Instance().Global; }

void ShowMissing(const std::string& resourceId, double requiredAmount) {
  const Global& global = *Global::Instance();
  global.UIMissingCurrency->Open(resourceId, global.MetaStorage->Get(resourceId), requiredAmount);
}

}  // namespace

// Until this has run, both indices are 0, and `GetVariables` would write both bonuses into the
// same register.
void GameResources::Init() {
  _idxConvertFactorBonusAbs = NamedRegisters::RegisterName("convertFactorBonusAbs");
  _idxConvertFactorBonusRel = NamedRegisters::RegisterName("convertFactorBonusRel");
}

bool GameResources::CheckPremium(double premiumCost) {
  if (Global::Instance()->MetaStorage->HasAtLeast({{Config().premiumResource, premiumCost}})) return true;
  ShowMissing(Config().premiumResource, premiumCost);
  return false;
}

void GameResources::PayPremium(double premiumCost, std::string_view trackingItemType, std::string_view trackingItemId) {
  const Global& global = *Global::Instance();
  global.MetaStorage->Inc(global.GameTime->CurrentTime, Config().premiumResource, -premiumCost);
  // The stock is booked with a minus sign, but analytics gets the positive price, as the flow
  // already says that it is spent.
  GameAnalytics::ResourceEvent(GameAnalytics::Flow::kSink, Config().premiumResource, static_cast<float>(premiumCost),
                               trackingItemType, trackingItemId);
}

bool GameResources::CheckCurrencyPopup(const Amounts& configUnlockCosts) {
  for (const auto& [resourceId, amount] : configUnlockCosts) {
    // Only the flag decides here; the amounts are not compared with the stock. The order of the
    // costs matters, since the first flagged resource ends the search.
    if (!Config().resources.at(resourceId).showMissingCurrencyPopup) continue;
    ShowMissing(resourceId, amount);
    return true;
  }
  return false;
}

double GameResources::GetAutoConvertFactor(std::string_view resourceId) {
  constexpr auto kBonus = TechTree::TechTreeEntryType::RESOURCE_VALUE;
  const TechTree& techs = *Global::Instance()->TechTree;
  // Both bonuses are arguments, so they are worked out before `GetVariables` writes its first
  // register. Any formula evaluated for them therefore cannot overwrite what is set for this one.
  const NamedRegisters& registers =
      GetVariables(resourceId, techs.GetBonus(kBonus, resourceId, true), techs.GetBonus(kBonus, resourceId, false));
  // Selling never costs anything, whatever a document says: the stock would go into debt.
  return std::max(0.0, Config().resources.at(resourceId).autoConvertFactor.Eval(registers));
}

// The result is the shared file itself and not a copy, so evaluate with it before anything else
// writes registers.
NamedRegisters& GameResources::GetVariables(std::string_view resourceId, double convertFactorBonusAbs,
                                            double convertFactorBonusRel) {
  NamedRegisters& registers = Global::Instance()->Variables->Vars;
  registers.Set(_idxConvertFactorBonusAbs, convertFactorBonusAbs);
  registers.Set(_idxConvertFactorBonusRel, convertFactorBonusRel);
  registers.Set(Config().resources.at(resourceId).GetVariables());
  return registers;
}

}  // namespace pomvel::game

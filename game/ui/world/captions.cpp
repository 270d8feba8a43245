/*
 * Turns numbers and resource ids into the texts and icons of badges and popups. Amounts go through
 * Figure, which replaces what is not finite before NiceNumber words it, and icons come from the
 * resource table through ResourceOf.
 */
#include "game/ui/world/captions.h"

#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {

const GlobalConfig::Resource& ResourceOf(std::string_view resourceId) {
  return WFConfig::Instance().Global.resources.at(resourceId);
}

std::string Figure(double number) { return WFUtils::NiceNumber(WFUtils::MakeSane(number)); }

std::string PerMinute(std::string_view key, double perSecond) { return TR::_(key, Figure(perSecond * 60)); }

std::string SignedAmount(double amount, std::string_view resourceId) {
  return Format("{0}{1} <sprite name=\"{2}\">", amount > 0 ? "+" : "", Figure(amount),
                ResourceOf(resourceId).assetIconSmall);
}

// Figure and resource are found by separate searches that must agree on the entry: costs of 0 and
// then 50 give "50" and the second resource.
PriceTag::PriceTag(const Formulas& costs, const NamedRegisters& variables)
    : figure(Figure(DynamicNumber::EvalDictToFirstNonZero(costs, variables))) {
  const auto due = std::ranges::find_if(costs, [&](const auto& cost) { return cost.second.Eval(variables) != 0; });
  if (!costs.empty()) resourceId = (due != costs.end() ? due : costs.begin())->first;
}

void PriceTag::ShowIcon(UIRoot& root) const {
  root.UIShow("icon_cost", !resourceId.empty());
  if (!resourceId.empty()) root.UISetSprite("icon_cost", ResourceOf(resourceId).assetIconXL);
}

}  // namespace pomvel::game

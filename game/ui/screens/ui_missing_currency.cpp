/*
 * Shows how much of a resource the player lacks and leads on to the shop. Opening it works out the
 * shortfall and keeps the resource's config, from which a routine fills the texts a frame later
 * and the shop button takes the section to open.
 */
#include "game/ui/screens/ui_missing_currency.h"

#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/ui_premium_shop.h"

namespace pomvel::game {

void UIMissingCurrency::Open(const std::string& resourceId, double currentAmount, double requiredAmount) {
  _resourceId = resourceId;
  _resourceConfig = WFConfig::Instance().Global.resources.at(resourceId);
  // Needing 300 with 120 in hand gives 180. Nothing clamps this, so callers must pass a
  // requirement above the current amount.
  _missingAmount = requiredAmount - currentAmount;
  // Drops a fill still pending from an earlier opening.
  StopAllRoutines();
  Object().SetActive(true);
  _uiRoot = Object().Find<UIRoot>();
  StartRoutine(RefreshRoutine());
}

void UIMissingCurrency::OnUIEvent(std::string_view command, bool) {
  if (command == "openShop") UIPremiumShop->Open(_resourceConfig->resourceType);
  if (command == "openShop" || command == "close") Object().SetActive(false);
}

Routine UIMissingCurrency::RefreshRoutine() {
  co_await NextFrame{};
  _uiRoot->UISetText("missing_currency_amount", WFUtils::NiceNumber(_missingAmount));
  _uiRoot->UISetText("title_main", TR::_(_resourceConfig->text));
  _uiRoot->UISetSprite("image_main", _resourceConfig->assetIconXL);
}

}  // namespace pomvel::game

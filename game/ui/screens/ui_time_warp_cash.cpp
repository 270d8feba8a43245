/*
 * Shows the amount that a time warp has earned and pays it through the callback given to `Init`.
 * The button and "close" both collect, and `Hide(true)` pays before it hides. All of them go
 * through `Pay`, which uses the callback up.
 */
#include "game/ui/screens/ui_time_warp_cash.h"

#include <utility>

#include "game/model/config/wf_config.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {

void UITimeWarpCash::Init(std::string resource, double normalAmount, std::function<void(double)> onClose) {
  this->resource = std::move(resource);
  this->normalAmount = normalAmount;
  this->onClose = std::move(onClose);
  uiRoot = Object().Find<UIRoot>();
  Object().SetActive(true);
  StartRoutine(RefreshRoutine());
}

Routine UITimeWarpCash::RefreshRoutine() {
  co_await NextFrame{};
  const WFConfig& config = WFConfig::Instance();
  uiRoot->UISetText("cash", WFUtils::NiceNumber(normalAmount));
  uiRoot->UISetSprite("image_timewarpResource",
                      config.Global.resources.at(config.CurrentLevel->idleCashResource).assetIconXL);
}

void UITimeWarpCash::Hide(bool callback) {
  if (callback) Pay();
  Object().SetActive(false);
}

// Hides first, so that a callback which opens this panel again does not find it closed afterwards.
void UITimeWarpCash::OnClickNormal() {
  Hide(false);
  Pay();
}

void UITimeWarpCash::OnUIEvent(std::string_view command, bool) {
  if (command == "close") OnClickNormal();
}

void UITimeWarpCash::Pay() {
  // Emptied before the call, so a callback that runs `Init` again keeps its new one.
  if (const auto pay = std::exchange(onClose, nullptr)) pay(normalAmount);
}

}  // namespace pomvel::game

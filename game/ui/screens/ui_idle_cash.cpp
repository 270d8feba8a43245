#include "game/ui/screens/ui_idle_cash.h"

namespace pomvel::game {

void UIIdleCash::Init(std::string, double normalAmount, double, double, std::function<void(double)> onClose) {
  this->normalAmount = normalAmount;
  this->onClose = std::move(onClose);
  Object().SetActive(true);
}

void UIIdleCash::Hide(bool callback) {
  if (const auto pay = onClose; callback && pay) pay(normalAmount);
  Object().SetActive(false);
}

void UIIdleCash::OnClickNormal() {
  Hide(false);
  if (const auto pay = onClose) pay(normalAmount);
}

}  // namespace pomvel::game

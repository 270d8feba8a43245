/*
 * Offers idle earnings at three amounts, which the caller has already worked out. `Init` stores
 * them with the callback, and a routine fills in the texts one frame later. Each way of collecting
 * passes its own amount to that callback, which does the actual paying. `Init` must run before the
 * first frame callback, which uses the root found there.
 */
#include "game/ui/screens/ui_idle_cash.h"

#include "engine/ui/button.h"
#include "game/app/global.h"
#include "game/app/rewarded_ads.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {
namespace {

const LevelConfig& Level() { return *WFConfig::Instance().CurrentLevel; }

std::string OfferText(double amount, double addedShare) {
  // The config holds what is added to the normal amount, so the factor shown is one more: a share
  // of 2 reads as 3.
  return TR::_("idle_cash_collect_x2_button", WFUtils::NiceNumber(amount), 1 + addedShare, Level().idleCashResource);
}

}  // namespace

void UIIdleCash::Init(std::string resource, double normalAmount, double adAmount, double premiumAmount,
                      std::function<void(double)> onClose) {
  // Parameters of the same name hide the members, so `this->` is needed here; without it the value
  // would be moved onto itself.
  this->resource = std::move(resource);
  this->normalAmount = normalAmount;
  rewardedAdAmount = adAmount;
  this->premiumAmount = premiumAmount;
  this->onClose = std::move(onClose);
  uiRoot = Object().Find<UIRoot>();
  Object().SetActive(true);
  StartRoutine(RefreshRoutine());
}

Routine UIIdleCash::RefreshRoutine() {
  co_await NextFrame{};
  const LevelConfig& level = Level();
  uiRoot->UISetText("cash", WFUtils::NiceNumber(normalAmount));
  uiRoot->UISetText("button_x2", OfferText(rewardedAdAmount, level.idleCashAddRewardedAdMultiplier));
  uiRoot->UISetText("button_x3", OfferText(premiumAmount, level.idleCashAddPremiumMultiplier));
  uiRoot->UISetText("button_x3_cost", ToText(level.idleCashPremiumCost));
  uiRoot->UISetSprite("image_idleCashResource",
                      WFConfig::Instance().Global.resources.at(level.idleCashResource).assetIconXL);
}

void UIIdleCash::OnFrame() {
  const bool isReady = Global::Instance()->RewardedAds->IsPlacementReady(Level().idleCashAdPlacementId);
  uiRoot->VisitComponents<ui::Button>("addButton_x2", [&](ui::Button& button) {
    button.Interactable = isReady;
    // The second child stands in while no video is ready, so it is switched opposite to the
    // button.
    button.Object().Child(1).SetActive(!isReady);
  });
}

// The callback runs as a copy throughout: it may well open the popup anew, and so replace itself.
void UIIdleCash::Hide(bool callback) {
  // Pays the normal amount only when asked to. The button handlers pass false and pay their own
  // amount themselves, so that nothing is paid twice.
  if (const auto pay = onClose; callback && pay) pay(normalAmount);
  Object().SetActive(false);
}

void UIIdleCash::OnClickNormal() {
  // Hidden before paying, because the callback may open the popup again, and hiding afterwards
  // would close the new one.
  Hide(false);
  if (const auto pay = onClose) {
    Log::Info("Idle Cash: on click normal");
    pay(normalAmount);
  }
}

void UIIdleCash::OnClickAd() {
  Hide(false);
  Log::Info("Idle Cash: on click ad");
  Global::Instance()->RewardedAds->ShowRewardVideo(Level().idleCashAdPlacementId);
  if (const auto pay = onClose) {
    Log::Info("Idle Cash: rewarded amount");
    pay(rewardedAdAmount);
  }
}

void UIIdleCash::OnClickPremium() {
  GameResources& resources = *Global::Instance()->Resources;
  const double cost = Level().idleCashPremiumCost;
  // Too little premium currency leaves the popup open, so the other offers can still be taken.
  if (!resources.CheckPremium(cost)) return;
  resources.PayPremium(cost, "IdleCash", ToText(cost) + "3times");
  Hide(false);
  if (const auto pay = onClose) pay(premiumAmount);
}

void UIIdleCash::OnUIEvent(std::string_view command, bool) {
  // Closing counts as collecting the normal amount, so the earnings are not lost.
  if (command == "close") OnClickNormal();
}

}  // namespace pomvel::game

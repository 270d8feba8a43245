/*
 * Runs the premium shop: its product and fast-forward lists, the button for a rewarded video, and
 * the notice of what has just arrived. Opening it scrolls to the wanted section and fills the
 * lists a frame later, while the video button and its countdown are brought up to date every
 * frame. Purchases are handled by the list rows. They report back through a message, which the
 * listener set up in OnStart turns into the notice.
 */
#include "game/ui/screens/ui_premium_shop.h"

#include <algorithm>

#include "game/app/global.h"
#include "game/app/rewarded_ads.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/premium_shop.h"
#include "game/model/economy/wf_utils.h"
#include "game/ui/framework/scroll_view_ensure_visible.h"
#include "game/ui/framework/ui_fader.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/ui_shop_lists.h"
#include "kit/core/qn_messenger.h"

namespace pomvel::game {
namespace {

// The two colours use different scales: the text's channels run from 0 to 1, the outline's from 0
// to 255.
struct Lettering {
  Color text;
  Color32 outline;
};

constexpr Lettering kCashLettering{{0, 1, 0, 1}, {10, 87, 0, 255}};
constexpr Lettering kCoinLettering{{1, 235.f / 255, 4.f / 255, 1}, {255, 166, 0, 255}};

constexpr float kFadeInSeconds = 0.1f;
constexpr float kShownSeconds = 2.5f;
constexpr float kFadeOutSeconds = 0.5f;

const GlobalConfig& Config() { return WFConfig::Instance().Global; }

}  // namespace

void UIPremiumShop::Open(std::string_view paymentResourceType) {
  Object().SetActive(true);
  // A notice left over from the last visit must not greet the player.
  boughtNotification->SetActive(false);
  _uiRoot = Object().Find<UIRoot>();

  // The position found here also picks the rectangle, so both lists must keep the same order and
  // length. A type without a section leaves the scroll position as it is.
  const auto section = std::ranges::find(paymentResourcesTypes, paymentResourceType);
  if (section != paymentResourcesTypes.end()) {
    const ui::RectTransform& rect = *paymentResourceRects.at(section - paymentResourcesTypes.begin());
    _uiRoot->VisitComponents<ScrollViewEnsureVisible>("scroll_view", [&](auto& view) { view.CenterOnItem(rect); });
  }
  StartRoutine(RefreshRoutine());
}

void UIPremiumShop::WatchVideoForPremium() { Global::Instance()->PremiumShop->WatchVideoForPremium(); }

void UIPremiumShop::UpdateProductList() {
  std::vector<UIPaymentProductList::Entry> entries;
  for (const auto& [id, product] : Config().paymentProducts) {
    // The entry points into the config instead of copying the product, so the loop has to go by
    // reference and the config has to outlive the rows.
    if (product.visibleInShop) entries.push_back({id, &product});
  }
  _uiRoot->VisitComponents<UIPaymentProductList>("basic_packages", [&](auto& table) { table.List().set(entries); });
}

void UIPremiumShop::UpdateTimemachineList() {
  std::vector<UIFastForwardPackagesList::Entry> entries;
  for (const auto& [id, package] : Config().fastForwardPackages) entries.push_back({id, &package});
  _uiRoot->VisitComponents<UIFastForwardPackagesList>("timemachine_packages",
                                                      [&](auto& table) { table.List().set(entries); });
}

void UIPremiumShop::OnStart() {
  const auto notify = [this](const std::string& resourceId, double amount) {
    // An amount that arrives while the shop isn't running gets no notice. It has been credited by
    // then, so nothing but the message is lost.
    if (IsRunning()) StartRoutine(ShowBoughtNotification(resourceId, amount));
  };
  QNMessenger::AddListener<std::string, double>("resourceReceivedPremiumShop", Object(), notify);
}

void UIPremiumShop::OnFrame() {
  const Global& global = *Global::Instance();
  // Both must hold: the shop's own rule allows another video, and the ad placement has one ready.
  const bool isReady = global.PremiumShop->CanWatchVideoForPremium() &&
                       global.RewardedAds->IsPlacementReady(Config().premiumShopAdPlacementId);
  _uiRoot->UIEnable("button_watch1", isReady);
  _uiRoot->UISetSprite("button_watch1", isReady ? "button_green" : "button_green_disabled");
  _uiRoot->UISetSprite("image_watch1", isReady ? "button_watch" : "button_watch_disabled");

  const auto left = static_cast<double>(global.PremiumShop->NextVideoForPremium());
  // The countdown is visible only while there is time left, and its text is set only then.
  _uiRoot->UIShow("premium_video_timeleft", left > 0);
  if (left > 0) _uiRoot->UISetTimer("premium_video_timeleft", left, "", TR::_("next_video_in"));
}

Routine UIPremiumShop::RefreshRoutine() {
  co_await NextFrame{};
  _uiRoot->UISetText("video_value1", Format("= {0} <sprite name=\"cash\">", Config().premiumShopAdPremiumReward));
  UpdateProductList();
  UpdateTimemachineList();
}

// The arguments are taken by value because the routine reads them a frame later, when the caller's
// own may be gone.
Routine UIPremiumShop::ShowBoughtNotification(std::string resourceId, double amountReceived) {
  co_await NextFrame{};
  boughtNotification->SetActive(true);

  UIRoot& root = *boughtNotification->Find<UIRoot>();
  // Any resource other than cash gets the coin colours.
  const Lettering& lettering = resourceId == "cash" ? kCashLettering : kCoinLettering;
  root.UISetText("currency_amount", WFUtils::NiceNumber(amountReceived), lettering.text, lettering.outline);
  root.UISetSprite("currency_icon", Config().resources.at(resourceId).assetIconXL);

  Map::UI::UIFader& fader = *boughtNotification->Find<Map::UI::UIFader>();
  fader.StopAllRoutines();  // The fade-out of an earlier arrival would cut this one short.
  // The fade-out is started from the end of the fade-in, and the object is switched off only once
  // that has finished. A notice thus takes about 0.1 + 2.5 + 0.5 = 3.1 seconds.
  fader.FadeIn(kFadeInSeconds, 0, [&fader] {
    fader.FadeOut(kFadeOutSeconds, kShownSeconds, [&fader] { fader.Object().SetActive(false); });
  });
}

}  // namespace pomvel::game

/*
 * Fills the rows of the shop's two lists and connects their taps. A product credits its reward
 * here, saves and announces it, while a fast-forward package is handed by id to the premium shop
 * model. Both lists choose their pictures by the row's position.
 */
#include "game/ui/screens/ui_shop_lists.h"

#include <cmath>

#include "engine/ui/button.h"
#include "game/app/app.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/premium_shop.h"
#include "game/model/economy/storage.h"
#include "game/model/time/game_time.h"
#include "game/ui/framework/ui_root.h"
#include "kit/core/qn_messenger.h"

namespace pomvel::game {
namespace {

// The pictures grow grander down a list, and the last serves for any further rows.
constexpr int kProductPictures = 4;
constexpr int kPackagePictures = 3;

constexpr float kSecondsPerHour = 3600;

/// A tap anywhere on the row buys, as one on its button does.
void OnBuy(SceneObject& row, const std::function<void()>& buy) {
  ui::Button& button = *row.Find<ui::Button>();
  // A row can be filled more than once. Without clearing, one tap would also run the purchases
  // connected earlier.
  button.Clicked.Clear();
  button.Clicked.Connect(buy);
  row.Find<UIRoot>()->UIOnClick("button_buy", buy);
}

// Saves before announcing, so the reward is already stored when listeners run. An empty reward is
// saved without an announcement, and of several resources only the first is announced.
void Grant(const Amounts& reward) {
  const Global& global = *Global::Instance();
  global.MetaStorage->Inc(global.GameTime->CurrentTime, reward, 1);
  App::Instance()->SaveAtOnce();
  if (reward.empty()) return;
  const auto& [resourceId, amount] = *reward.begin();
  QNMessenger::Broadcast("resourceReceivedPremiumShop", resourceId, amount);
}

}  // namespace

std::optional<Promise> UIPaymentProductList::SetContent(int index, const Entry& entry, SceneObject& row) {
  const GlobalConfig::PaymentProduct& product = *entry.Config;
  // The tap keeps its own copy of the reward and doesn't depend on the entry afterwards.
  OnBuy(row, [reward = product.rewardCurrency] { Grant(reward); });

  UIRoot& root = *row.Find<UIRoot>();
  // Rows count from 0 and pictures from 1: row 0 shows product_1, and row 6 is held at product_4.
  root.UISetSprite("offer_image", Format("product_{0}", std::min(index + 1, kProductPictures)));
  // Every product listed must reward cash, since the lookup throws without it.
  root.UISetText("premium_amount", ToText(product.rewardCurrency.at("cash")));
  const bool isStarred = product.mostPopular || product.bonusPercentage > 0;
  root.UIShow("info_star", isStarred);
  if (isStarred) {
    // The popular label wins when a product also has a bonus.
    root.UISetText("info_star_text",
                   product.mostPopular ? TR::_("most_popular") : TR::_("percent_off", product.bonusPercentage));
  }
  return std::nullopt;
}

std::optional<Promise> UIFastForwardPackagesList::SetContent(int index, const Entry& entry, SceneObject& row) {
  OnBuy(row, [id = entry.PackageId] { Global::Instance()->PremiumShop->BuyFastForwardPackage(id); });

  const GlobalConfig& config = WFConfig::Instance().Global;
  // 5400 seconds are 1.5 hours and show as 2, and 9000 seconds are 2.5 and show as 2 too.
  const double hours = std::nearbyint(entry.Config->forwardDuration / kSecondsPerHour);  // Ties go to even.
  UIRoot& root = *row.Find<UIRoot>();
  root.UISetSprite("offer_image", Format("package_{0}", std::min(index + 1, kPackagePictures)));
  root.UISetText("button_buy_text", ToText(entry.Config->premiumCost));
  root.UISetText("premium_amount", TR::_("instant_cash_duration_hours", hours));
  root.UISetSprite("icon_currency", config.resources.at(config.premiumResource).assetIcon);
  return std::nullopt;
}

}  // namespace pomvel::game

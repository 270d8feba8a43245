/*
 * Times the videos that give premium currency and carries out fast-forward purchases. The wait is
 * worked out from a saved real-time stamp, not from game time. A purchase checks, pays, extends
 * the coin booster and then starts the forward, whose callback reports the change in coins.
 */
#include "game/model/economy/premium_shop.h"

#include "game/app/global.h"
#include "game/app/rewarded_ads.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/progress/boosters.h"
#include "game/model/time/game_time.h"
#include "kit/core/qn_messenger.h"
#include "services/records/json.h"

namespace pomvel::game {

// With a stamp of 1000 and an interval of 300, the result is 100 at time 1200 and 0 at 1300, when
// the video becomes available. Later it goes negative.
std::int64_t PremiumShop::NextVideoForPremium() const {
  const double next =  // A saved stamp may be anything, and must not overflow.
      static_cast<double>(PremiumAdPlacementLastViewed) + WFConfig::Instance().Global.premiumShopAdPremiumInterval;
  return Truncate<std::int64_t>(next - static_cast<double>(GameTime::GetUnixTimestamp()));
}

void PremiumShop::WatchVideoForPremium() {
  if (!CanWatchVideoForPremium()) return;
  Global::Instance()->RewardedAds->ShowRewardVideo(WFConfig::Instance().Global.premiumShopAdPlacementId);
  PremiumAdPlacementLastViewed = GameTime::GetUnixTimestamp();
}

void PremiumShop::BuyFastForwardPackage(const std::string& packageId) {
  const Global& global = *Global::Instance();
  const LevelConfig& level = *WFConfig::Instance().CurrentLevel;
  const GlobalConfig::FastForwardPackage package = WFConfig::Instance().Global.fastForwardPackages.at(packageId);
  // Nothing has been changed yet, so returning here costs the player nothing.
  if (!global.Resources->CheckPremium(package.premiumCost)) return;
  global.Resources->PayPremium(package.premiumCost, "PremiumShop",
                               "fastForwardPackages_" + WFUtils::ToUpperFirstLetter(packageId));

  const Ref<Storage> stock = global.MetaStorage;
  // Read after the payment and before the forward, so that the difference holds only what comes in
  // between.
  const double cashBefore = stock->Get(level.idleCashResource);
  global.Boosters->ExtendBoosterIfActive(level.uiBoosterCoins, global.GameTime->CurrentTime, package.forwardDuration);
  // The callback may run long after this function has returned, so it keeps its own copies of the
  // stock reference, the starting amount and the resource id.
  global.GameTime->DoFastForwardFor(package.forwardDuration, [stock, cashBefore, cash = level.idleCashResource] {
    QNMessenger::Broadcast("resourceReceivedPremiumShop", cash, stock->Get(cash) - cashBefore);
  });
}

std::string PremiumShop::Serialize() { return ToJson(Data{PremiumAdPlacementLastViewed}); }

void PremiumShop::Deserialize(const std::string& data) {
  PremiumAdPlacementLastViewed = FromJson<Data>(data, GetPersistId()).PremiumAdPlacementLastViewed;
}

}  // namespace pomvel::game

// The half of `UIBoosters` that warps time.

#include <algorithm>

#include "engine/ui/button.h"
#include "game/app/global.h"
#include "game/app/rewarded_ads.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/storage.h"
#include "game/model/time/game_time.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/ui_boosters.h"
#include "game/ui/screens/ui_time_warp_cash.h"

namespace pomvel::game {
namespace {

constexpr std::string_view kTimeWarp = "timewarp";

/// Ends and pays a jump that is still open, so that the next starts from a settled clock and measures only its own
/// gain.
void SettleEarlierWarp() {
  Global::Instance()->GameTime->FinishCatchUp();
  Global::Instance()->UITimeWarpCash->Hide(true);
}

}  // namespace

double UIBoosters::TimeWarpDuration() {
  // The length is a formula from the level's config, evaluated on the variables that the boosters
  // supply for warps, so it can differ from one warp to the next. Both kinds of warp take it from
  // here.
  return Level().timewarpFastForwardDuration.Eval(Global::Instance()->Boosters->GetVariables(kTimeWarp));
}

void UIBoosters::RefreshTimewarpButton() {
  const Global& global = *Global::Instance();
  const bool isUsable = global.Boosters->CanUseTimewarpBooster(Now()) &&
                        global.RewardedAds->IsPlacementReady(WFConfig::Instance().Global.timewarpPlacementId);
  // The exchange stores the new state and yields the old one, so the timer is redrawn only when
  // the button flips.
  if (std::exchange(ButtonTimewarp->Interactable, isUsable) != isUsable) UpdateUINextTimewarp();
}

void UIBoosters::UpdateUINextTimewarp() {
  const Boosters& boosters = *Global::Instance()->Boosters;
  UIRoot& root = *ButtonTimewarp->Object().Find<UIRoot>();
  // Only the warp's own condition counts here. When nothing but the video is missing, the button
  // is disabled without a timer.
  const bool mustWait = !boosters.CanUseTimewarpBooster(Now());
  root.UIShow("next_timewarp_timer", mustWait);
  if (mustWait) root.UISetTimer("next_timewarp_timer", boosters.GetNextTimewarpBooster(Now()), "", "");
}

void UIBoosters::RequestTimeWarp() {
  Global::Instance()->RewardedAds->ShowRewardVideo(WFConfig::Instance().Global.timewarpPlacementId);
}

void UIBoosters::DoTimeWarp() {
  Boosters& boosters = *Global::Instance()->Boosters;
  // Asked again because the video lies between the request and this reward.
  if (!boosters.CanUseTimewarpBooster(Now())) return;

  SettleEarlierWarp();
  const double duration = TimeWarpDuration();
  // The jump itself uses up `duration`, so the slot is added on top. With a warp of 3600 and a
  // slot of 1800, 5400 is recorded and 1800 is left to wait after the jump.
  boosters.IncTimewarpBoosterUsed(Now(), static_cast<float>(duration + Level().timewarpSlotDuration));
  Warp(duration);
}

void UIBoosters::DoPremiumTimewarp() {
  const Global& global = *Global::Instance();
  const double cost = WFConfig::Instance().Global.timewarpPremiumCost;
  if (!global.Resources->CheckPremium(cost)) return;

  SettleEarlierWarp();
  global.Resources->PayPremium(cost, "Boosters", kTimeWarp);
  const double duration = TimeWarpDuration();
  // Read after the earlier warp is settled, because that can move the clock. A moment already past
  // counts as no wait. With 600 left and a warp of 3600, 4200 is recorded, and the jump brings it
  // back to 600.
  const double wait = std::max(global.Boosters->GetNextTimewarpBooster(Now()), 0.0);
  global.Boosters->IncTimewarpBoosterUsed(Now(), static_cast<float>(wait + duration));
  Warp(duration);
}

void UIBoosters::Warp(double duration) {
  const Global& global = *Global::Instance();
  const Ref<Storage> stock = global.MetaStorage;
  const std::string& resource = Level().idleCashResource;
  // Built before the jump, because `cashBefore` is the balance that the gain is measured from:
  // 1000 before and 1750 after make 750. The capture copies the string behind `resource`, so the
  // step doesn't depend on the level's config staying in place.
  const auto finish = [self = Ref(this), stock, resource, cashBefore = stock->Get(resource)] {
    const double gain = stock->Get(resource) - cashBefore;
    stock->Withhold(Now(), resource, gain);
    // The callback ignores the amount it is handed and releases what was withheld just above.
    Global::Instance()->UITimeWarpCash->Init(resource, gain, [=](double) { stock->ReleaseWithheld(Now()); });
    // A premium warp may leave the button disabled as before, and then `RefreshTimewarpButton`
    // sees no flip and would not redraw the timer.
    self->UpdateUINextTimewarp();
  };

  TimewarpDialog->SetActive(false);
  // Must come before the jump, while the booster still counts as running. A skip longer than its
  // remaining time would otherwise end it first.
  global.Boosters->ExtendBoosterIfActive(Level().uiBoosterCoins, Now(), duration);
  global.GameTime->DoFastForwardFor(static_cast<float>(duration), finish);
}

}  // namespace pomvel::game

// The half of `UIBoosters` that shows and sells the boosters.

#include "game/ui/screens/ui_boosters.h"

#include <cmath>

#include "engine/ui/button.h"
#include "game/app/game_event_tracker.h"
#include "game/app/global.h"
#include "game/app/rewarded_ads.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/game_resources.h"
#include "game/model/time/game_time.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/ui_timer.h"

namespace pomvel::game {
namespace {

constexpr auto kAlongX = UIRoot::ProgressAxis::X;
constexpr float kLoadingSeconds = 1;

/// Returns the last countdown of the name.
Ref<UIDuration> CountDown(UIRoot& root, std::string_view name, double untilTime) {
  Ref<UIDuration> last;
  root.VisitComponents<UIDuration>(name, [&](UIDuration& countdown) {
    // DrawSpeedState switches the countdown off to show a button text in its place, so it has to
    // be switched on again here.
    countdown.SetEnabled(true);
    countdown.UntilTime = untilTime;
    // Writes the new time at once instead of leaving the old text until the countdown's next
    // frame.
    countdown.Refresh();
    last = countdown;
  });
  return last;
}

std::string MinutesLeft(Ref<UIDuration> countdown) {
  return " x" + ToText(UIBoosters::MultiplierSetting(countdown, Global::Instance()));
}

}  // namespace

void UIBoosters::OnStart() {
  CallRepeatedly(
      0, 1, [this] { Refresh(); }, "Refresh");
}

void UIBoosters::OnFrame() {
  if (!WatchedBoosters || !WFConfig::Instance().CurrentLevel) return;
  RefreshTimewarpButton();
  RefreshTopLeftUI();
  const bool isOpen = PopupRoot && PopupRoot->Object().IsActiveInHierarchy();
  if (isOpen && version != WatchedBoosters->BoostersVersion()) RedrawPopup();
}

void UIBoosters::Refresh() {
  // With both versions forgotten, the next frame reads the boosters again and redraws an open
  // popup even if no booster has changed. Bars and ad readiness move with time and not with the
  // version, so they depend on this.
  version.reset();
  versionRead_.reset();
  if (!WatchedBoosters) return;  // The documents are not loaded yet.
  UpdateUINextTimewarp();
  UpdateUIButtonBoosters();
  const GlobalConfig& config = WFConfig::Instance().Global;
  ButtonTimewarpPremiumRoot->UISetText(
      "premium_cost", Format("{0}<sprite name={1}>", config.timewarpPremiumCost, config.premiumResource));
}

void UIBoosters::Toggle() {
  // Makes the popup redraw once it is open, even if the boosters are the same as when it was
  // closed.
  version.reset();
  SceneObject& popup = PopupRoot->Object();
  // Checked before the flip, so that opening is tracked and closing is not.
  if (!popup.IsActive()) Global::Instance()->EventTracker->TrackEvent(GameEvent::POPUP_OPEN, "8_Boost");
  popup.SetActive(!popup.IsActive());
}

void UIBoosters::UpdateUIButtonBoosters() {
  if (!WFConfig::Instance().CurrentLevel) return;
  const double left = Global::Instance()->Boosters->GetTimeUntilBoosterExpires(Level().uiBoosterCoins, Now());
  ButtonBoostersRoot->UIShow("timeleft_indicator", left > 0);
  // The timer runs down by itself between calls; setting it again brings it back in line with game
  // time.
  if (left > 0) ButtonBoostersRoot->UISetTimer("timeleft_indicator", left, TR::_("boost_off"), "");
}

void UIBoosters::RefreshTopLeftUI() {
  if (!TopLeftBoosterUI || TopLeftBoosterUIId.empty()) return;
  // The badge is updated each frame, but the maps are read again just when the version has moved
  // on.
  if (versionRead_ != WatchedBoosters->BoostersVersion()) ReadBoosters();
  const Entry booster = EntryOf(TopLeftBoosterUIId);
  UIRoot& badge = *TopLeftBoosterUI;
  const bool isRunning = booster.activeUntilTime > Now();
  badge.Object().SetActive(isRunning);
  if (!isRunning) return;

  const Ref<UIDuration> countdown = CountDown(badge, "activate2_text", booster.activeUntilTime);
  badge.UISetProgress("activate2_progress", kAlongX, booster.ShareLeftAt(Now()));
  badge.UISetText("boost_Multiplier", MinutesLeft(countdown));
}

// Tells whether the booster was paid for and extended, which callers need before they activate it.
bool UIBoosters::ExtendBoosterPremium(const std::string& boosterType) {
  const Global& global = *Global::Instance();
  const double cost = Level().boosters.at(boosterType).premiumCost;
  // A cost below 1 means the booster cannot be bought this way. The check comes before the
  // payment, so a player who is short neither pays nor gains time.
  if (cost < 1 || !global.Resources->CheckPremium(cost)) return false;
  global.Resources->PayPremium(cost, "Boosters", boosterType);
  global.Boosters->ExtendBooster(Now(), boosterType);
  return true;
}

// Shows the loading mark, asks for the video, and swaps back after the delay whether or not the
// video has begun. The arguments are taken by value because the routine goes on after its caller
// has returned.
Routine UIBoosters::LoadingDelay(std::string placementId, Ref<Global> g, Ref<ui::Button> it, float delayTimer) {
  const auto showLoading = [it](bool isLoading) {
    // The button must have two children in this order: its usual content, then the loading mark.
    it->Object().Child(0).SetActive(!isLoading);
    it->Object().Child(1).SetActive(isLoading);
  };
  showLoading(true);
  g->RewardedAds->ShowRewardVideo(placementId);
  co_await Seconds{delayTimer};
  showLoading(false);
}

void UIBoosters::SettingUpDelay(std::string placementId, Ref<Global> g, Ref<ui::Button> it, float delayTimer) {
  StartRoutine(LoadingDelay(std::move(placementId), g, it, delayTimer));
}

double UIBoosters::MultiplierSetting(Ref<UIDuration> it, Ref<Global> g) {
  // Minutes left, rounded up: 61 seconds give 2 and 60 give 1. Without a countdown or the globals
  // it is 0.
  return it && g ? std::ceil(static_cast<float>((it->UntilTime - g->GameTime->CurrentTime) / 60)) : 0;
}

double UIBoosters::Now() { return Global::Instance()->GameTime->CurrentTime; }

// Needs a loaded level; OnFrame checks for one before it draws.
const LevelConfig& UIBoosters::Level() { return *WFConfig::Instance().CurrentLevel; }

void UIBoosters::ClearDicts() {
  // Emptied together before a read, so a booster that is gone leaves no old values behind.
  const auto clear = [](auto&... maps) { (maps.clear(), ...); };
  clear(activeUntil, canActivate, canExtend, nextFreeTime, charges, activatedAt);
}

void UIBoosters::ReadBoosters() {
  versionRead_ = WatchedBoosters->BoostersVersion();
  ClearDicts();
  WatchedBoosters->ReadBoosters(activeUntil, canActivate, canExtend, nextFreeTime, charges, activatedAt);
}

UIBoosters::Entry UIBoosters::EntryOf(const std::string& id) {
  // Works on what ReadBoosters last stored, so that has to run first. The values must stand in the
  // order of the entry's fields.
  return {id, activeUntil[id], nextFreeTime[id], canExtend[id], canActivate[id], charges[id], activatedAt[id]};
}

void UIBoosters::RedrawPopup() {
  // Noted here so that OnFrame leaves the popup alone until the version changes or is reset.
  version = WatchedBoosters->BoostersVersion();
  ReadBoosters();
  DrawCoins(EntryOf(Level().uiBoosterCoins));
  DrawSpeed(EntryOf(Level().uiBoosterSpeed));
}

void UIBoosters::DrawCoins(const Entry& coins) {
  const BoosterConfig& config = Level().boosters.at(coins.id);
  const double full = Clamp01((coins.activeUntilTime - Now()) / config.maxDuration);
  // The dark bar shows how far an extension would reach. With 40 of 100 left and a duration of 20,
  // the full bar stands at 0.4 and the dark one at 0.6. A sum such as 1.1 is clamped to 1 by
  // UISetProgress.
  const double fullDark = coins.canExtend ? full + config.duration / config.maxDuration : 0;
  PopupRoot->UISetProgress("progress1_full_dark", kAlongX, fullDark);
  PopupRoot->UISetProgress("progress1_full", kAlongX, full);
  CountDown(*PopupRoot, "progress1_text", coins.activeUntilTime);

  DrawWatchButton("button_watch1", coins);
  DrawPremiumButton("button_premium1", coins, [this] {
    ExtendBoosterPremium(Level().uiBoosterCoins);
    // Brings the indicator on the boosters button up to date without waiting for the next refresh.
    UpdateUIButtonBoosters();
  });
}

void UIBoosters::DrawSpeed(const Entry& speed) {
  // The id is copied because the click comes long after the entry is gone.
  const auto activate = [id = speed.id] { Global::Instance()->Boosters->ActivateBooster(Now(), id); };
  DrawWatchButton("button_watch2", speed);
  DrawPremiumButton("button_premium2", speed, [this, activate] {
    // Stops when nothing was bought, so that a failed payment does not use up a charge that was
    // already there.
    if (!ExtendBoosterPremium(Level().uiBoosterSpeed)) return;
    activate();
    UpdateUIButtonBoosters();
  });
  PopupRoot->UIEnable("activate2_button", speed.canActivate);
  PopupRoot->UIOnClick("activate2_button", activate);

  // A running boost counts as on offer too, so the waiting text appears just when it can be
  // neither extended nor activated and is not active.
  const bool isOnOffer = speed.canExtend || speed.canActivate || speed.activeUntilTime > Now();
  PopupRoot->UISetText("boost2_info_head",
                       TR::_(isOnOffer ? "info_watch_video_for_speedup" : "info_wait_for_next_booster_activation"));
  DrawSpeedState(speed);
  const bool isLimited = Level().boosters.at(speed.id).hasVideoChargesLimit;
  const std::string_view limit = speed.canExtend ? "max_4times_a_day_with_video" : "daily_limit_of_4_reached";
  PopupRoot->UISetText("boost2_info_bottom", isLimited ? TR::_(limit) : "");
}

void UIBoosters::DrawSpeedState(const Entry& speed) {
  UIRoot& popup = *PopupRoot;
  double speedProgress = 0;
  // The states are tested in this order, so a running boost shows its time left even if another
  // charge is ready.
  if (speed.activeUntilTime > Now()) {
    speedProgress = speed.ShareLeftAt(Now());
    uIDuration = CountDown(popup, "activate2_text", speed.activeUntilTime);
    popup.UISetText("boost2_info_top", TR::_("boost_active") + MinutesLeft(uIDuration));
  } else if (speed.canActivate) {
    speedProgress = 1;
    popup.UISetText("boost2_info_top", TR::_("you_have_n_boosts", speed.charges));
    // A countdown left on would write its time over the button text in the next frame.
    popup.VisitComponents<UIDuration>("activate2_text", [](UIDuration& countdown) { countdown.SetEnabled(false); });
    popup.UISetText("activate2_text", TR::_("button_activate"));
  } else {
    popup.UISetText("boost2_info_top", TR::_("next_boost_in"));
    // While waiting, the text counts down to the next free boost and the bar stays at 0.
    CountDown(popup, "activate2_text", speed.nextFreeTime);
  }
  popup.UISetProgress("activate2_progress", kAlongX, speedProgress);
}

void UIBoosters::DrawWatchButton(const std::string& name, const Entry& booster) {
  const std::string& placementId = Level().boosters.at(booster.id).adPlacementId;
  // The label goes by the button's name with an ending: "button_watch1" has "button_watch1_text".
  PopupRoot->UISetText(name + "_text", TR::_("button_watch"));
  PopupRoot->VisitComponents<ui::Button>(name, [&](ui::Button& button) {
    // Needs both a booster that can be extended and a video that is ready; the repeated redraw
    // picks up a change in the latter.
    button.Interactable = booster.canExtend && Global::Instance()->RewardedAds->IsPlacementReady(placementId);
    // Without this, each redraw would add a listener and one click would ask for several videos.
    button.Clicked.Clear();
    // Captures copies, since the click comes after this call and its references have ended.
    button.Clicked.Connect(*this, [this, placementId, it = Ref(button)] {
      StartRoutine(LoadingDelay(placementId, Global::Instance(), it, kLoadingSeconds));
    });
  });
}

void UIBoosters::DrawPremiumButton(const std::string& name, const Entry& booster,
                                   const std::function<void()>& onClick) {
  PopupRoot->UIEnable(name, booster.canExtend);
  PopupRoot->UISetText(name + "_cost", ToText(Level().boosters.at(booster.id).premiumCost));
  // Replaces the action of the previous draw, so a click buys once.
  PopupRoot->UIOnClick(name, onClick);
}

}  // namespace pomvel::game

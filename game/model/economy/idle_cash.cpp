/*
 * Turns the time since the last save into simulated production and offers the gain in a popup. The
 * routine measures the gap, snapshots the stock, lets the clock catch up over several frames and
 * hands the difference to `TryToOffer`. That moves the gain out of the stock into a pending offer
 * kept in the preferences, and closing the popup moves the chosen amount back. `isRunning` covers
 * both catch-up and popup, while `isDialogOpen` covers the popup alone and decides whether a close
 * still counts. A loaded level is needed throughout, except when saving and restoring.
 */
#include "game/model/economy/idle_cash.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/app/app.h"
#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_idle_cash.h"
#include "services/records/json.h"
#include "services/storage/preferences.h"

namespace pomvel::game {
namespace {

const LevelConfig& Level() { return *WFConfig::Instance().CurrentLevel; }

/// How much of an absence is played out. What lies beyond the last band is dropped.
double SimulatedSeconds(double secondsAway) {
  double simulated = 0;
  double bandStart = 0;
  for (const LevelConfig::ResimulateDecrease& band : Level().resimulateDecrease) {
    if (secondsAway <= 0) break;
    const double share = std::min(band.intervalEnd - bandStart, secondsAway);
    simulated += share * band.factor;
    secondsAway -= share;
    bandStart = band.intervalEnd;
  }
  return simulated;
}

/// Counts every resource, but is held back from the coins alone, so it is never more than there are coins.
double GainSince(const StorageData& before) {
  const StorageData& stock = Global::Instance()->MetaStorage->_storage;
  StorageData gain = stock.CloneAmounts();
  gain.Inc(0, before.GetAll(), -1);
  return std::min(WFUtils::MakeSane(gain.AmountSum()), stock.Get(Level().idleCashResource));
}

double PendingOffer() {
  const std::string text = Preferences::Get().GetString(IdleCash::kPendingKey, "");
  // Text that yields no number counts as no offer, and a negative number as 0.
  return std::max(0.0, WFUtils::MakeSane(ParseNumber<double>(text).value_or(0)));
}

/// Changes the stock and the pending offer in one write to disk.
void Book(const std::string& resource, double stockChange, double pendingOffer) {
  Global& global = *Global::Instance();
  global.MetaStorage->Inc(global.GameTime->CurrentTime, resource, stockChange, /*ignoreStats=*/true);

  // Has to live until the end of the function, so that it spans both the flush of the preferences
  // and the save. Apart, an interruption between them could lose the gain or count it twice.
  const auto together = Preferences::Get().JoinFlushes();
  Preferences::Get().SetString(IdleCash::kPendingKey, fmt::to_string(pendingOffer));
  Preferences::Get().SetString(IdleCash::kPendingResourceKey, resource);
  Preferences::Get().Flush();
  App::Instance()->DoSave();
}

/// An offer that was left in another level is in that level's coins, and goes back to them.
void SettleForeignOffer() {
  const std::string resource = Preferences::Get().GetString(IdleCash::kPendingResourceKey, Level().idleCashResource);
  // `PendingOffer` is read as an argument, before `Book` overwrites it with 0. If no resource was
  // recorded, the default is this level's own, and nothing is moved.
  if (resource != Level().idleCashResource && PendingOffer() > 0) Book(resource, PendingOffer(), 0);
}

}  // namespace

void IdleCash::TryToShowIdleCash(std::function<void()> finishedCallback) {
  StartRoutine(TryToShowIdleCashRoutine(std::move(finishedCallback)));
}

Routine IdleCash::TryToShowIdleCashRoutine(std::function<void()> finishedCallback) {
  if (isRunning) throw InvalidOperationError("already running");
  if (isDialogOpen) throw InvalidOperationError("already open");
  if (!Global::Instance()) throw InvalidOperationError("no global");
  const Ref<GameTime> clock = Global::Instance()->GameTime;
  if (!clock) throw InvalidOperationError("no gametime");

  if (clock->UnixTimeLastSave) {
    const double gap = static_cast<double>(GameTime::GetUnixTimestamp()) - *clock->UnixTimeLastSave;
    if (gap >= Level().idleCashIgnoreTime) {
      // Set before the first suspension, so a second call throws instead of simulating the same
      // absence again.
      isRunning = true;
      const double secondsAway = std::min(gap, Level().maxResimulateSeconds);
      // Must be copied before the catch-up starts, since the gain is the difference from this
      // state.
      const StorageData before = Global::Instance()->MetaStorage->_storage.CloneAmounts();
      NamedRegisters::RegisterName("idle_cash_factor");

      Routine catchUp = clock->ReSimulate(SimulatedSeconds(secondsAway), nullptr, /*waitForSimulation=*/false);
      while (catchUp.Advance()) co_await NextFrame{};

      // Leaves `isRunning` set when a popup opens; its close handler or `Hide` clears it and the
      // handler calls back.
      if (TryToOffer(GainSince(before), secondsAway, finishedCallback)) co_return;
      isRunning = false;
    }
  }
  finishedCallback();
}

bool IdleCash::TryToOffer(double gain, double secondsAway, const std::function<void()>& finishedCallback) {
  const LevelConfig& level = Level();
  // Comes before the pending amount is read, so coins of another level are not added to this
  // level's total.
  Log::Guard(SettleForeignOffer);
  const double pending = PendingOffer();
  // A pending offer is reason enough, however short the absence. Written as a negated condition,
  // so that a NaN gain by itself opens nothing. Returning false here or below leaves the gain in
  // the stock and any pending amount for next time.
  if (!(pending > 0 || (gain > 0 && secondsAway > level.idleCashMinTimeToShowPopup))) return false;

  // Near the top a stock holds the largest number, and what is offered for it stops there too.
  const double total = WFUtils::StopAtLargest(gain + pending);
  // The multiplier is an extra on top of the total: with 100 and a multiplier of 1, the ad pays
  // 200.
  const double adAmount = WFUtils::StopAtLargest(total + total * level.idleCashAddRewardedAdMultiplier);
  const double premiumAmount = WFUtils::StopAtLargest(total + total * level.idleCashAddPremiumMultiplier);
  if (!(std::min(total, adAmount) > 1)) return false;

  isDialogOpen = true;
  Log::Guard([&] { Book(level.idleCashResource, -gain, total); });
  // Holds its own copy of the callback, because the reference belongs to a routine that ends
  // before the player answers.
  const auto onClose = [self = Ref(*this), finishedCallback](double amount) {
    // Only the first close pays. After `Hide` the flag is already false, so a late close pays
    // nothing and the offer stays pending.
    if (!std::exchange(self->isDialogOpen, false)) return;
    self->isRunning = false;
    Log::Guard([&] { Book(Level().idleCashResource, amount, 0); });
    finishedCallback();
  };
  Global::Instance()->UIIdleCash->Init(level.idleCashResource, total, adAmount, premiumAmount, onClose);
  return true;
}

void IdleCash::Hide() {
  // Must precede `StopAllRoutines`, which ends the loop that advances the catch-up.
  if (isRunning) Global::Instance()->GameTime->FinishCatchUp();
  StopAllRoutines();
  isDialogOpen = false;
  isRunning = false;
  Global::Instance()->UIIdleCash->Hide(false);
}

std::string IdleCash::Serialize() {
  if (const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel) {
    Amounts incPerSec;
    Amounts decPerSec;
    Global::Instance()->MetaStorage->ReadStorageStats(incPerSec, decPerSec);
    // A rate of zero or less keeps the earlier one, so a save made while production stands still
    // does not erase it.
    if (const double rate = incPerSec[level->idleCashResource]; rate > 0) LastCashPerSecond = rate;
  }
  return ToJson(Data{LastSaveTimestamp, LastCashPerSecond});
}

void IdleCash::Deserialize(const std::string& data) {
  LastCashPerSecond = FromJson<Data>(data, GetPersistId()).LastCashPerSecond;
}

}  // namespace pomvel::game

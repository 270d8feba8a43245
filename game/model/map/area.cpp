/*
 * Runs the life of a clouded map area, from its set-up through a paid unlock to its removal or its
 * return from a save. `Init` brings in the clouds and the tap listener, and `Cleanup` gives both
 * back, whether the area is unlocked or retired. An unlock checks, pays, uncovers the buildings
 * and opens the era; loading an unlocked area takes only the last two steps. Prices are worked out
 * from formulas at each request and paid from the shared `MetaStorage`.
 */
#include "game/model/map/area.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/app/app.h"
#include "game/app/debugger.h"
#include "game/app/game_event_tracker.h"
#include "game/app/global.h"
#include "game/app/save_checks.h"
#include "game/app/trackable_events.h"
#include "game/model/economy/storage.h"
#include "game/model/map/upgrade_and_lockable.h"
#include "game/model/progress/achievements.h"
#include "game/model/time/game_time.h"
#include "game/ui/screens/ui_button_era_upgrade.h"
#include "game/ui/screens/ui_new_era_intro.h"
#include "kit/core/qn_object_recycler.h"
#include "services/analytics/engine_analytics.h"
#include "services/analytics/game_analytics.h"
#include "services/records/json.h"

namespace pomvel::game {

using PomvelDebugger::Debugger;

void Area::Init(std::string name, pomvel::Bounds bounds, LevelConfig::Area& config) {
  Relist();
  Config = config;
  Bounds = bounds;
  initialized = true;
  Object().SetName("area_" + name);
  // `Retire` leaves this flag alone, so an area used again may still be marked as unlocked.
  Visible = true;
  Name = std::move(name);

  CloudsVisual =
      QNObjectRecycler::Instance()->GetObjectAt(GetTransform().Position(), kNoRotation, CloudsTemplate, true);
  FitToBounds();
  Input::FingerTap().Connect(*this, [this](const Finger& finger) { OnTapRaw(finger); });
  ResetInWorldUI();
}

void Area::FitToBounds() {
  if (CloudsVisual) {
    CloudsVisual->GetTransform().SetPosition(GetTransform().Position() + CloudsOffset);
    CloudsVisual->GetTransform().SetLocalScale(Bounds.Size());
  }
  GetTransform().SetLocalScale(Bounds.Size());
}

void Area::OnMessage(const Message& message) {
  // An area can leave the map by being deposited as well as destroyed, and both ways must give
  // back the clouds and the tap listener.
  if (message.name == QNObjectRecycler::kOnDeposit) Retire();
}

void Area::OnDestroy() {
  QNListedBehaviour::OnDestroy();
  Retire();
}

void Area::Retire() {
  initialized = false;
  Cleanup();
}

void Area::Cleanup() {
  // Emptying the member first means that a later call, such as `Retire` after an unlock, finds
  // nothing to deposit a second time.
  if (const Ref<SceneObject> clouds = std::exchange(CloudsVisual, nullptr))
    QNObjectRecycler::DepositObject(*clouds, false);
  DespawnInWorldUI();
  Input::FingerTap().Disconnect(*this);
}

NamedRegisters& Area::GetVariables(int) {
  // These registers are shared through `Global`, so formulas must be evaluated right after this
  // call, before another owner writes its own variables.
  NamedRegisters& vars = Global::Instance()->Variables->Vars;
  vars.Set(Config->GetVariables());
  return vars;
}

Amounts Area::GetUnlockCost() { return Price(Config->unlockCosts); }

const Amounts& Area::Price(const Formulas& costs) { return DynamicNumber::EvalDict(costs, GetVariables(0), tmpDict); }

bool Area::Can(const Formulas& costs) {
  return costs.empty() || Global::Instance()->MetaStorage->HasAtLeast(Price(costs));
}

void Area::Pay(double gameTime, const Formulas& costs) {
  // Does not check the stock: a shortfall would be lost, as the storage stops at 0. Callers ask
  // `Can` first.
  if (!costs.empty()) Global::Instance()->MetaStorage->Inc(gameTime, Price(costs), -1);
}

bool Area::CanUnlock(bool ignoreCost) {
  if (!Config) return false;
  if (Debugger::Override()) return true;
  // `Visible` keeps an unlocked area from being paid for twice; `ignoreCost` waives only the
  // price.
  return Global::CheckRequirements(Config->unlockRequirements) && Visible && (Can(Config->unlockCosts) || ignoreCost);
}

void Area::DoUnlock() {
  Global& global = *Global::Instance();
  if (!CanUnlock(false)) return;
  if (!Debugger::Override()) Pay(global.GameTime->CurrentTime, Config->unlockCosts);
  // Reported to the tracker even when a debugger override has skipped the payment.
  const Amounts costs = GetUnlockCost();
  Uncover();

  EngineAnalytics::CustomEvent(Config->trackingUnlock, {{"id", Name}});
  GameAnalytics::ProgressionEvent(GameAnalytics::Progression::kStart, App::Instance()->activeLevelId,
                                  "Era" + std::to_string(EraLevel()));
  OpenEra();
  TrackableEvents::Instance()->TrackAreaUnlock(Name, costs);

  global.UIButtonEraUpgrade->UpdateJumpToPosition();
  global.Selection->SetActive(false);
  global.UINewEraIntro->Open(EraLevel());
}

void Area::Uncover() {
  ShowObjectsBelow(Scene::Current().FindAll<UpgradeAndLockable>());
  Visible = false;
  Cleanup();
}

// Also runs when an unlocked area is loaded, so `AREA_UNLOCK` is tracked then too, while the
// analytics events and the intro come only from `DoUnlock`.
void Area::OpenEra() {
  Global::Instance()->Achievements->SetCurrentEraLevel(EraLevel());
  Global::Instance()->EventTracker->TrackEvent(GameEvent::AREA_UNLOCK, Name, 0);
}

int Area::EraLevel() const {
  const Ref<Debugger> debugger = Debugger::Override();
  return debugger ? debugger->SetCurrentEraLevel : Config->era;
}

void Area::SetHiddenBelow(std::span<const Ref<UpgradeAndLockable>> buildings, bool isHidden) {
  for (const Ref<UpgradeAndLockable>& building : buildings) {
    if (!Contains(building->GetTransform().Position())) continue;
    building->IsHidden = isHidden;
    building->ResetInWorldUI();
  }
}

std::string Area::Serialize() { return ToJson(Data{Name, Visible}); }

void Area::Deserialize(const std::string& data) {
  const auto record = FromJson<Data>(data, Name);
  CheckSavedName(record.Name, Name);
  // Only the flag is restored here; the clouds and buildings are brought into line with it in
  // `FinishDeserialization`.
  Visible = record.Visible;
  FitToBounds();
}

void Area::FinishDeserialization() {
  if (Visible) {
    HideObjectsBelow(Scene::Current().FindAll<UpgradeAndLockable>());
  } else {
    Uncover();
    OpenEra();
  }
}

}  // namespace pomvel::game

// The badge, the taps and the effects that nodes and lines have in common.

#include "engine/ui/label.h"
#include "game/app/assets/templates.h"
#include "game/app/global.h"
#include "game/app/tutorial_object.h"
#include "game/model/map/upgrade_and_lockable.h"
#include "game/ui/framework/ui_follow_object.h"
#include "game/ui/framework/ui_in_world.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/ui_storage.h"
#include "game/ui/screens/ui_era_upgrade.h"
#include "game/ui/world/building_frame.h"
#include "game/ui/world/captions.h"
#include "game/ui/world/map_taps.h"
#include "kit/core/qn_log.h"

namespace pomvel::game {
namespace {

/// A badge may change hands twice in a frame, before a marker could be destroyed. So it stays, and 0 is nobody's id.
void MarkForTutorial(SceneObject& badge, int tutorialId) {
  // The search has to include inactive objects, because a frame switched off for an earlier owner
  // could not be found again otherwise.
  const Ref<BuildingFrame> frame = badge.FindInChildren<BuildingFrame>(Search::kIncludingInactive);
  if (frame) frame->Object().SetActive(tutorialId > 0);
  SceneObject& target = frame ? frame->Object() : badge;

  Ref<TutorialObject> marker = target.Find<TutorialObject>();
  if (!marker && tutorialId > 0) marker = target.Add<TutorialObject>();
  // A marker left by the last owner takes the new id too, so an owner without a tutorial resets it
  // to 0.
  if (marker) marker->tutorialObjectId = std::max(tutorialId, 0);
}

// A missing template is logged and answered with null, so whoever uses the result must test it
// first. The complaint tells world effects from screen effects in the log.
Ref<SceneObject> SpawnEffect(const std::string& name, Vec3 position, std::string_view complaint) {
  const Template effect = Global::Instance()->Templates->Get(name);
  if (effect) return QNObjectRecycler::Instance()->GetObjectAt(position, kNoRotation, effect, true);
  QNLog::Warn(complaint, name);
  return nullptr;
}

Ref<SceneObject> SpawnOnScreen(const std::string& name) {
  const Ref<SceneObject> effect = SpawnEffect(name, Vec3(0), "unknown ui pfx");
  if (!effect) return nullptr;
  effect->SetParent(Global::Instance()->UIPFX);
  // This follows the change of parent, since local values are relative to the parent just set.
  QNSceneObjectExtension::ResetTransformLocal(*effect);
  return effect;
}

}  // namespace

// The badge

void UpgradeAndLockable::OnEnable() { ResetInWorldUI(); }

void UpgradeAndLockable::OnDisable() { DespawnInWorldUI(); }

void UpgradeAndLockable::DespawnInWorldUI() {
  // The members are cleared before the badge is handed back, so this object cannot write to it
  // once it serves another owner, and a second call finds nothing to do.
  const Ref<SceneObject> badge = std::exchange(InWorldUI, nullptr);
  InWorldUIRoot = nullptr;
  if (badge && UIInWorld::Instance()) UIInWorld::Instance()->Despawn(*badge);
}

void UpgradeAndLockable::ResetInWorldUI() {
  DespawnInWorldUI();
  // The old badge has already been given back here, so failing any of these conditions leaves the
  // object without one until the next reset.
  if (!initialized || !Object().IsActiveInHierarchy() || !IsInSight() || (IsLocked && config->hideIfLocked)) return;
  const Template look = IsLocked ? InWorldUITemplateLocked : GetInWorldUITemplate();
  if (!look) return;

  // The content of a recycled badge is switched off if its last owner was out of view.
  InWorldUI = UIInWorld::Instance()->Spawn(MarkerOrSelf(), look);
  InWorldUI->FindInChildren<UIFollowObject>(Search::kIncludingInactive)->source = this;
  InWorldUIRoot = InWorldUI->FindInChildren<UIRoot>(Search::kIncludingInactive);
  // The list is optional. It is cleared before it watches the new storage, as a recycled badge may
  // still hold the entries of its last owner.
  if (const Ref<UIStorage> list = InWorldUI->FindInChildren<UIStorage>(Search::kIncludingInactive)) {
    list->Clear();
    list->SetWatchedStorage(Storage);
    list->HideZeroEntries = config->hideZeroEntriesInWorld;
  }
  // Such a badge stays on the map, but the refreshes pass it over, since they test InWorldUIRoot.
  if (!InWorldUIRoot) return;

  MarkForTutorial(InWorldUIRoot->Object(), config->tutorialId);
  // At once, since a node gets no refresh of its own while the game stands still.
  Log::Guard([this] { IsLocked ? RefreshUILocked() : RefreshUI(); });
}

// Having a badge is not enough: the follower's HideObj must be active too, along with all its
// parents.
bool UpgradeAndLockable::IsInWorldUIVisible() const {
  const Ref<UIFollowObject> follower = InWorldUI ? InWorldUI->Find<UIFollowObject>() : nullptr;
  return follower && follower->HideObj && follower->HideObj->IsActiveInHierarchy();
}

void UpgradeAndLockable::RefreshUILocked() {
  if (!InWorldUIRoot) return;
  const PriceTag price(config->unlockCosts, GetVariables(0));
  InWorldUIRoot->UISetText("cost", price.figure);
  price.ShowIcon(*InWorldUIRoot);
  InWorldUIRoot->UIShow("unlock_arrow", CanUnlock(false));
}

// Taps

void UpgradeAndLockable::OnTap() { PlaySound(config->sfxTap); }

void UpgradeAndLockable::OnTapRaw(const Finger& finger) {
  if (!initialized || !config->clickable || !IsInSight()) return;
  if (circleCollider->OverlapPoint(WorldPointOf(finger)) && IsMeantForMap(finger)) OnTap();
}

void UpgradeAndLockable::OfferEraUpgrade(TrainKind kind) {
  // The dialog may answer after the building is gone, so the callback keeps a Ref and tests it
  // instead of relying on this.
  Global::Instance()->UIEraUpgrade->Open(kind, GetPersistType(), GetPersistId(), EraLevel, [building = Ref(this)] {
    if (building) building->DoEraUpgrade();
  });
}

// Effects

void UpgradeAndLockable::SpawnPFX(const std::string& pfx) {
  SpawnEffect(pfx, MarkerOrSelf().GetTransform().Position(), "unknown pfx");
}

void UpgradeAndLockable::SpawnUIPFX(const std::string& pfx) { SpawnOnScreen(pfx); }

void UpgradeAndLockable::SpawnUIFloatingNumber(const std::string& resourceId, double amount) {
  const Ref<SceneObject> number = SpawnOnScreen("UIFloatingNumber");
  // The label may sit on an inactive child, hence the wider search. Without the template no number
  // appears, and SpawnEffect has logged why.
  if (number) number->FindInChildren<ui::Label>(Search::kIncludingInactive)->SetText(SignedAmount(amount, resourceId));
}

}  // namespace pomvel::game

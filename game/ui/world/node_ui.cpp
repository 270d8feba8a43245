// A building on the map: its badge, its taps and its floating numbers.

#include "engine/ui/label.h"
#include "game/app/assets/templates.h"
#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/map/node.h"
#include "game/model/time/game_time.h"
#include "game/ui/framework/ui_in_world.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/ui_storage.h"
#include "game/ui/world/building_panels.h"
#include "game/ui/world/captions.h"
#include "game/ui/world/map_taps.h"
#include "game/ui/world/next_level.h"
#include "kit/core/qn_log.h"

namespace pomvel::game {
namespace {

using enum LevelConfig::NodeType;

constexpr float kFloatingNumberSeconds = 1;

Ref<UIPopup> PopupFor(LevelConfig::NodeType type) {
  const Global& global = *Global::Instance();
  switch (type) {
    case STATION: return global.UIPopupStation;
    case PRODUCTION: return global.UIPopupProduction;
    case REFINERY: return global.UIPopupRefinery;
    case TRANSPORT_STATION: return global.UIPopupTransportStation;
  }
  return nullptr;
}

}  // namespace

void Node::OnEnable() {
  if (!initialized) return;
  // The node may stand some way from its picture, and it is the picture that the player aims at.
  if (Marker && Config->markerOffset != Vec3(0)) Marker->GetTransform().SetLocalPosition(Config->markerOffset);
  circleCollider->Offset = Config->markerOffset;

  UpgradeAndLockable::OnEnable();
  const Ref<UIStorage> list = InWorldUI ? InWorldUI->FindInChildren<UIStorage>(Search::kIncludingInactive) : nullptr;
  if (list) list->SetWatchedStorage(StorageOrMeta());
  StartRoutine(ClickAreaInSeconds());
}

void Node::OnTap() {
  UpgradeAndLockable::OnTap();
  if (const Ref<UIPopup> popup = PopupFor(Config->type)) popup->Show(this);
  Select(MarkerOrSelf());
}

// The badge

Template Node::GetInWorldUITemplate() const {
  if (!Config) return InWorldUITemplate;
  switch (Config->type) {
    case STATION: return InWorldUITemplateStation;
    case PRODUCTION: return InWorldUITemplateProduction;
    case REFINERY: return InWorldUITemplateRefinery;
    // Nothing fills this one, so it is recycled apart from those that have shown a producer's figures.
    case TRANSPORT_STATION: return InWorldUITemplateProduction.Renamed(InWorldUITemplateProduction.Name() + "_blank");
  }
  return InWorldUITemplate;
}

void Node::RefreshUILocked() {
  if (Config->type != TRANSPORT_STATION) return UpgradeAndLockable::RefreshUILocked();
  if (!InWorldUIRoot) return;
  InWorldUIRoot->UISetText("cost", TR::_(NextLevel() ? "next_land" : "end_of_line"));
  InWorldUIRoot->UIShow("icon_cost", false);
  InWorldUIRoot->UIShow("unlock_arrow", false);
}

void Node::RefreshUI() {
  if (!Config || !InWorldUIRoot || (Config->type != PRODUCTION && Config->type != REFINERY)) return;
  UIRoot& badge = *InWorldUIRoot;
  FillLevelChip(badge, *this);
  badge.UISetProgress("progress", UIRoot::ProgressAxis::X, ProduceProgress(Global::Instance()->GameTime->CurrentTime));

  // On a refinery's badge "in" is what it has made, and "out" what it will use.
  const bool isRefinery = Config->type == REFINERY;
  badge.UISetSprite(isRefinery ? "icon_res_in" : "icon_res", Config->ProduceResource()->assetIconSmall);
  badge.UISetText(isRefinery ? "storage_in" : "storage", Figure(OutputStorage()));
  if (!isRefinery) return;
  badge.UISetSprite("icon_res_out", Config->ConsumeResource()->assetIconSmall);
  badge.UISetText("storage_out", Figure(InputStorage()));
}

// Texts

std::string Node::GetProductionInfoText(int levelAdd) {
  if (!IsOpen()) return TR::_("node_not_active");
  if (Config->type == STATION) return TR::_("node_station");
  return PerMinute("node_production_min", getProductionPerSecond(levelAdd));
}

std::string Node::GetProductionAddInfoText(int levelAdd) {
  if (!IsOpen() || Config->type == STATION) return GetProductionInfoText(levelAdd);
  return "+ " + PerMinute("node_production_min", getProductionPerSecond(levelAdd) - getProductionPerSecond(0));
}

std::string Node::GetLevelText() const {
  return Config && Config->type == STATION ? "" : UpgradeAndLockable::GetLevelText();
}

// Floating numbers

void Node::QueueSpawnNumber(double amount, std::string resourceId) {
  // A busy node queues numbers faster than it may show them. Those that have waited longest are old news.
  constexpr int kLongestQueue = 16;
  if (floatingNumbersQueue.Count() >= kLongestQueue) floatingNumbersQueue.Dequeue();
  floatingNumbersQueue.Enqueue({amount, std::move(resourceId)});
}

void Node::SpawnNumber(double amount, const std::string& resourceId) {
  if (!HasPlaceOnMap()) return;
  constexpr std::string_view kTemplateName = "UIObjFloatingNumber";
  const Template look = Global::Instance()->Templates->Get(kTemplateName);
  if (!look) return QNLog::Warn("unknown floating number template", kTemplateName);

  SceneObject& number = UIInWorld::Instance()->Spawn(MarkerOrSelf(), look);
  number.SetSiblingIndex(std::numeric_limits<int>::max());  // Over all the badges.
  QNObjectRecycler::DepositObject(number, kFloatingNumberSeconds, false);
  number.FindInChildren<ui::Label>(Search::kIncludingInactive)->SetText(SignedAmount(amount, resourceId));
}

}  // namespace pomvel::game

// The four popups of buildings.

#include "game/app/global.h"
#include "game/app/trackable_events.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/storage.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/map/node.h"
#include "game/model/map/transport.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/ui_level_selection.h"
#include "game/ui/world/building_panels.h"
#include "game/ui/world/captions.h"
#include "game/ui/world/next_level.h"

namespace pomvel::game {
namespace {

/// The translation of `key` with what `units` of a good sell for, and the currency.
std::string Worth(std::string_view key, std::string_view goodId, double units = 1) {
  // Figure turns an infinite or undefined product into 0, and FillRefinery relies on that when a
  // recipe needs no input.
  return TR::_(key, Figure(units * Global::Instance()->Resources->GetAutoConvertFactor(goodId)),
               ResourceOf(goodId).autoConvertInto);
}

void FillCommonPart(UIRoot& popup, Node& node) {
  FillHeading(popup, node);
  FillMilestone(popup, node, node.Config->produceResourceId);
  popup.UISetText("text_produce", TR::_(node.Config->popupProduceText));
}

void FillProduction(UIRoot& popup, Node& node) {
  FillCommonPart(popup, node);
  FillPurchase(popup, node, "node_button");
  popup.UISetText("text_value", Worth("production_value", node.Config->produceResourceId));
  popup.UISetSprite("image_storage", node.Config->ProduceResource()->assetIcon);
  popup.UISetSprite("image_produce", node.Config->ProduceResource()->assetIconXL);
}

/// The recipe is told for one unit of input.
void FillRefinery(UIRoot& popup, Node& node) {
  FillCommonPart(popup, node);
  FillPurchase(popup, node, "node_button");

  // At level 0 the variables of one level on are used, so the popup of a refinery that has no
  // level yet tells the recipe of its first.
  const double batch = node.GetProduceAmount().Eval(node.GetVariables(node.Level == 0 ? 1 : 0));
  const double need = batch * node.Config->consumeAmountFactor;
  const double unitsIn = need != 0 ? 1 : 0;
  // With a batch of 10 and a factor of 2 the need is 20, so one unit in gives 0.5 out. With a
  // factor of 0 the need is 0, the input reads 0, and the quotient is not finite, which Figure
  // shows as 0.
  const double unitsOut = batch / need;
  const GlobalConfig::Resource& input = *node.Config->ConsumeResource();
  const GlobalConfig::Resource& output = *node.Config->ProduceResource();

  popup.UISetText("text_value", Worth("production_value", node.Config->produceResourceId, unitsOut));
  popup.UISetText("res_in", Figure(unitsIn));
  popup.UISetSprite("image_in", input.assetIconSmall);
  popup.UISetText("res_out", Figure(unitsOut));
  popup.UISetSprite("image_out", output.assetIconSmall);
  popup.UISetSprite("image_large", output.assetIcon);
  popup.UISetText("text_refinery_needs", TR::_("node_refinery_needs", input.assetIconSmall, Figure(unitsOut),
                                               output.assetIconSmall, Figure(unitsIn)));
}

void FillStation(UIRoot& popup, Node& node) {
  FillCommonPart(popup, node);
  // Has to follow FillCommonPart, whose heading has just put the level into this title. A station
  // shows the bare title.
  popup.UISetText("title_main", TR::_(node.Config->popupTitleMain));
  popup.UIShow("rebuild", node.Config->eraUpgradeCosts.contains(node.Era()));  // Most stations stay as they are.
  const std::optional<LevelConfig::StationInfo>& info = node.Config->stationInfo;
  popup.UIShow("goods", info.has_value());
  if (!info) return;

  // The suffix ties a slot to its elements: storageResId0 fills "title_storage_0" and
  // "text_storage_0". ResourceOf throws on an unknown id, so a station that has this info must
  // name a known resource in all five slots of the two loops.
  for (int slot = 0; const std::string& id : {info->storageResId0, info->storageResId1}) {
    const std::string suffix = std::to_string(slot++);
    popup.UISetText("title_storage_" + suffix, WFUtils::ToUpper(TR::_(ResourceOf(id).text)) + ":");
    popup.UISetText("text_storage_" + suffix,
                    TR::_("node_storage_text", Figure(node.StorageOrMeta().Get(id)), ResourceOf(id).assetIconSmall));
  }
  for (int slot = 0; const std::string& id : {info->resourceId0, info->resourceId1, info->resourceId2}) {
    const std::string suffix = std::to_string(slot++);
    popup.UISetSprite("res_image_" + suffix, ResourceOf(id).assetIcon);
    popup.UISetText("text_res_" + suffix, TR::_(ResourceOf(id).text));
    popup.UISetText("text_value_" + suffix, Worth("node_text_value", id));
  }
}

void FillTransportStation(UIRoot& popup, const Node& node) {
  const GlobalConfig::LevelInfo* next = NextLevel();
  popup.UISetText("title_main", TR::_(node.Config->popupTitleMain));
  popup.UISetText("text_journey", next ? TR::_("next_land_text", TR::_(next->text)) : TR::_("end_of_line_text"));

  // At the end of the line the list is still called, with no requirements, rather than left with
  // what it was last given.
  popup.Object().Find<UILevelUnlockRequirementList>()->Show(next ? next->unlockRequirements : Amounts{});
}

}  // namespace

void Node::RefreshUIPopup(UIPopup&, UIRoot& root) {
  using enum LevelConfig::NodeType;
  root.UISetSprite("image_main", Config->previewSprite);
  // The switch has no default: a new node type would get the main image and nothing else until it
  // has a case here.
  switch (Config->type) {
    case PRODUCTION: return FillProduction(root, *this);
    case REFINERY: return FillRefinery(root, *this);
    case STATION: return FillStation(root, *this);
    case TRANSPORT_STATION: return FillTransportStation(root, *this);
  }
}

// The same "upgrade" command unlocks or upgrades, depending on the node's state when it arrives.
// While the node is locked, other commands are dropped, so neither the premium switch nor an era
// upgrade can be reached before the unlock. An unlock is tracked before it is carried out, an
// upgrade afterwards.
void Node::OnPopupUIEvent(std::string_view command, bool firstRun) {
  if (IsLocked) {
    if (command != "upgrade") return;
    TrackableEvents::Instance()->TrackFarmBuilding(Name);
    DoUnlock(firstRun);
  } else if (command == "upgrade") {
    DoUpgrade(firstRun);
    TrackableEvents::Instance()->BuildingUpgradeTracking(Name);
  } else if (command == "togglePremiumUpgrade") {
    TogglePremiumUpgrade();
  } else if (command == "eraUpgrade") {
    // A node without a line near it offers the upgrade with a default TrainKind, since there is no
    // line to take the kind from.
    OfferEraUpgrade(NearestTransport ? NearestTransport->nodeType : TrainKind{});
  }
}

}  // namespace pomvel::game

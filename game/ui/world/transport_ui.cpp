// A line on the map: its badge and its popup.

#include "game/app/global.h"
#include "game/app/trackable_events.h"
#include "game/app/translation/tr.h"
#include "game/model/economy/game_resources.h"
#include "game/model/economy/wf_utils.h"
#include "game/model/map/transport.h"
#include "game/ui/framework/ui_popup.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/eras.h"
#include "game/ui/world/building_panels.h"
#include "game/ui/world/captions.h"
#include "game/ui/world/map_taps.h"

namespace pomvel::game {
namespace {

using enum Transport::NodeMode;

// Both bounds are exclusive. A line loaded to half gets orange, one at three quarters red, and an
// empty one, at 0, green.
std::string_view LoadBarSprite(double load) {
  return load > 0.66f ? "104_red_small" : load > 0.33f ? "104_orange_small" : "104_green_small";
}

/// Whether the goods are the last of their chain, and so can only be sold.
bool EndsChain(TrainKind kind) {
  return kind == TrainKind::PomvelShop || kind == TrainKind::Candy || kind == TrainKind::CandyBars;
}

// An empty string from TrainPicture means that it has no picture for this type and era. The line's
// own preview sprite then stands in, and the type is logged so that the gap can be traced.
std::string PictureOf(const Transport& line) {
  if (std::string picture = TrainPicture(line.nodeType, line.EraLevel); !picture.empty()) return picture;
  Log::Info(Format("Node Type: {0}", line.nodeType));
  return line.Config->previewSprite;
}

void FillCargo(UIRoot& popup, const Transport& line) {
  const GlobalConfig::Resource& main = ResourceOf(line.Config->mainResourceId);
  popup.UISetText("storage_text", TR::_("transport_storage_text", main.assetIconSmall));
  popup.UISetSprite("image_storage", main.assetIconXL);
  const std::string destination = line.DestinationNode ? line.DestinationNode->Config->popupTitleMain : "-";
  popup.UISetText("text_transport_destination", TR::_("transport_transport_destination", TR::_(destination)));

  const std::string cargoId = line.Storage.FirstNonEmptyResourceId();
  // The empty case sets the same three texts as the loaded one, or the popup would keep the
  // figures of an earlier refresh.
  if (cargoId.empty()) {
    popup.UISetText("text_value", "0");
    popup.UISetText("text_transport_storage", TR::_("transport_transport_storage_text_empty"));
    popup.UISetText("text_transport_value", TR::_("transport_transport_storage_value_empty"));
    return;
  }
  const GlobalConfig::Resource& cargo = ResourceOf(cargoId);
  const double amount = line.Storage.AmountSum();
  // The whole sum is converted at the factor of the first resource found, which holds while a line
  // carries one resource at a time: 20 units at a factor of 3 show 60.
  const std::string worth = Figure(Global::Instance()->Resources->GetAutoConvertFactor(cargoId) * amount);
  popup.UISetText("text_value", worth);
  popup.UISetText("text_transport_storage",
                  TR::_("transport_transport_storage_text", Figure(amount), cargo.assetIconSmall));
  popup.UISetText("text_transport_value", TR::_("transport_transport_storage_value", worth, cargo.autoConvertInto));
}

void FillModeSwitch(UIRoot& popup, Transport& line) {
  popup.UIShow("image_store_active", line.CurrentMode == STORE);
  popup.UIShow("image_sell_active", line.CurrentMode == SELL);
  popup.UIShow("group_store", line.Config->canSwitchMode);
  popup.UISetInteractable("group_store", line.IsPlaceInWarehouseAllowed());
  // A line that ends its chain shows the sell group even if its mode is fixed, whereas the store
  // group needs a switchable one.
  popup.UIShow("group_sell", line.Config->canSwitchMode || EndsChain(line.nodeType));
  popup.UISetText("transport_sell_sub",
                  TR::_("transport_sell_sub", ResourceOf(line.Config->mainResourceId).autoConvertInto));
}

}  // namespace

void Transport::OnTap() {
  UpgradeAndLockable::OnTap();
  Global::Instance()->UIPopupTransport->Show(this);
  Select(MarkerOrSelf());
}

void Transport::RefreshUI() {
  // The root is null whenever the line has no badge, for instance while ResetInWorldUI finds it
  // out of sight.
  if (!Config || !InWorldUIRoot) return;
  UIRoot& badge = *InWorldUIRoot;
  FillLevelChip(badge, *this);
  badge.UIShow("icon_sell", !IsLocked && CurrentMode == SELL);
  badge.UIShow("icon_store", !IsLocked && CurrentMode == STORE);

  const double cargo = Storage.AmountSum();
  const bool isLoaded = cargo > 0;
  badge.UIShow("icon_train", !isLoaded);
  badge.UIShow("icon_res", isLoaded);
  if (const auto good = Storage.FirstNonEmptyResource()) badge.UISetSprite("icon_res", good->assetIcon);
  badge.UISetText("storage", isLoaded ? Figure(cargo) : "");

  // The capacity is evaluated only for a loaded, unlocked line; otherwise the bar stands at 0. A
  // cargo of 30 in room for 40 gives 0.75, and one beyond the capacity is clamped to a full bar.
  const double load =
      isLoaded && !IsLocked ? WFUtils::MakeSane(WFUtils::Clamp01(cargo / Eval(GetStorageCapacity()))) : 0;
  badge.UISetProgress("progress", UIRoot::ProgressAxis::Y, load);
  badge.UISetSprite("progress", LoadBarSprite(load));
}

std::string Transport::GetProductionInfoText(int levelAdd) {
  if (!IsOpen()) return TR::_("transport_not_active");
  return PerMinute("transport_production_min", getProductionPerSecond(levelAdd));
}

// Gives the gain over the present level, not the new rate: 2.5 per second after the upgrade
// against 2 now passes 0.5 to PerMinute. A line that is not open gets the same notice as in
// GetProductionInfoText.
std::string Transport::GetProductionAddInfoText(int levelAdd) {
  if (!IsOpen()) return GetProductionInfoText(levelAdd);
  return "+ " + PerMinute("transport_production_min", getProductionPerSecond(levelAdd) - getProductionPerSecond(0));
}

void Transport::RefreshUIPopup(UIPopup&, UIRoot& root) {
  root.UISetSprite("image_main", PictureOf(*this));
  FillHeading(root, *this);
  FillMilestone(root, *this, Config->mainResourceId);
  FillCargo(root, *this);
  FillModeSwitch(root, *this);
  FillPurchase(root, *this, "transport_button");
  for (const char* quantity : {"button_x1", "button_x10", "button_x25", "button_max"}) root.UIEnable(quantity, false);
}

void Transport::OnPopupUIEvent(std::string_view command, bool firstRun) {
  // One command serves both purposes, so the lock is tested first: a locked line is unlocked and
  // never reaches the upgrade branch in the same call.
  if (command == "upgrade" && IsLocked) {
    DoUnlock(firstRun);
  } else if (command == "upgrade" && CanUpgrade(true)) {
    TrackableEvents::Instance()->TruckUpgradeTracking(Name);
    DoUpgrade(firstRun);
  } else if (command == "togglePremiumUpgrade" && !IsLocked) {
    TogglePremiumUpgrade();
  } else if (command == "eraUpgrade") {
    // Nothing is raised yet. The upgrade runs from the callback that OfferEraUpgrade hands to the
    // era dialog.
    OfferEraUpgrade(nodeType);
  } else if (command == "store" && Config->canSwitchMode) {
    CurrentMode = STORE;
    Report(GameEvent::TRANSPORT_STORE);
  } else if (command == "sell" && Config->canSwitchMode) {
    CurrentMode = SELL;
  }
}

}  // namespace pomvel::game

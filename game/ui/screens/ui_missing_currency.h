#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/model/config/global_config.h"
#include "game/ui/framework/ui_event.h"

namespace pomvel::game {

class UIPremiumShop;
class UIRoot;

/// Tells the player how much of a currency is missing, and offers the shop. It neither pays nor remembers what the
/// player wanted to buy.
class UIMissingCurrency final : public SceneBehaviour, public UIEvent {
 public:
  Ref<game::UIPremiumShop> UIPremiumShop;

  void Open(const std::string& resourceId, double currentAmount, double requiredAmount);

  /// "openShop" and "close".
  void OnUIEvent(std::string_view command, bool firstRun) override;

 private:
  Routine RefreshRoutine();

  Ref<UIRoot> _uiRoot;
  double _missingAmount = 0;
  std::string _resourceId;
  Ref<const GlobalConfig::Resource> _resourceConfig;
};

}  // namespace pomvel::game

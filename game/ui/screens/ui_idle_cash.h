#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "game/ui/framework/ui_event.h"

namespace pomvel::game {

class UIRoot;

/// Offers the offline earnings, and hands the amount that the player chose to whoever opened it.
class UIIdleCash final : public SceneBehaviour, public UIEvent {
 public:
  void Init(std::string resource, double normalAmount, double adAmount, double premiumAmount,
            std::function<void(double)> onClose);
  /// With `callback`, the plain amount is paid first.
  void Hide(bool callback);

  void OnClickNormal();
  /// Pays at once, however the video ends.
  void OnClickAd();
  /// The popup stays open when the player is short of premium currency.
  void OnClickPremium();

  /// "close" takes the plain amount.
  void OnUIEvent(std::string_view command, bool firstRun) override;
  void OnFrame() override;

 private:
  Routine RefreshRoutine();

  std::string resource;
  double normalAmount = 0;
  double rewardedAdAmount = 0;
  double premiumAmount = 0;
  std::function<void(double)> onClose;
  Ref<UIRoot> uiRoot;
};

}  // namespace pomvel::game

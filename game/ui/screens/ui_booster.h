#pragma once

#include <string>

#include "engine/scene/scene_behaviour.h"
#include "game/model/config/amounts.h"

namespace pomvel::ui {
class Button;
class Label;
}  // namespace pomvel::ui

namespace pomvel::game {

class UIDuration;
class UIStorage;

/// The widget of a single booster. It keeps its two buttons in step with its flags, which its template sets, and with
/// whether the player can pay for a booster that has a cost.
class UIBooster final : public SceneBehaviour {
 public:
  Ref<ui::Label> Text;
  Ref<ui::Label> Charges;
  Ref<ui::Button> ActivateButton;
  Ref<ui::Button> ExtendButton;
  Ref<UIStorage> ActivateCosts;
  Ref<UIDuration> Duration;
  Ref<UIDuration> NextFree;
  std::string Id;
  bool CanExtend = false;
  bool CanActivate = false;

  void OnFrame() override;

 private:
  Amounts cost_;
};

}  // namespace pomvel::game

#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace pomvel::game {

/// The first screen of a new player, who accepts the terms on it. The button works only while the toggle is on.
class UIWelcome final : public SceneBehaviour {
 public:
  Ref<ui::Toggle> AcceptToggle;
  Ref<ui::Button> AcceptButton;

  void Open(std::function<void()> callbackClick);
  void Hide();
  void OnToggle() { AcceptButton->Interactable = AcceptToggle->IsOn(); }
  /// The accept button.
  void OnClick();

 private:
  void Untick();

  std::function<void()> callbackClick;
};

}  // namespace pomvel::game

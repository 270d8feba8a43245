#pragma once

#include <string>

#include "game/ui/framework/ui_popup_data_source.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {

/// The source of the popup that shows one message.
class UIInfo final : public SceneBehaviour, public UIPopupDataSource {
 public:
  std::string Info;

  void RefreshUIPopup(UIPopup&, UIRoot& root) override { root.UISetText("info", Info); }
  void OnPopupUIEvent(std::string_view, bool) override {}
};

}  // namespace pomvel::game

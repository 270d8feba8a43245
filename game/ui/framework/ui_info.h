#pragma once

#include <string>

#include "game/ui/framework/ui_popup.h"

namespace pomvel::game {

/// The text of the info popup.
class UIInfo final : public SceneBehaviour, public UIPopupDataSource {
 public:
  std::string Info;
};

}  // namespace pomvel::game

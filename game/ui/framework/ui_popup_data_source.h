#pragma once

#include <string_view>

namespace pomvel::game {

class UIPopup;
class UIRoot;

/// What a popup is about.
class UIPopupDataSource {
 public:
  /// Every frame while the popup shows.
  virtual void RefreshUIPopup(UIPopup& popup, UIRoot& root) = 0;
  /// A command from one of the popup's buttons.
  virtual void OnPopupUIEvent(std::string_view command, bool firstRun) = 0;

 protected:
  ~UIPopupDataSource() = default;
};

}  // namespace pomvel::game

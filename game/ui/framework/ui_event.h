#pragma once

#include <string_view>

namespace pomvel::game {

/// Takes the commands of the buttons below its object, unless a nearer object does.
class UIEvent {
 public:
  /// `firstRun` is true for a tap and for the first repeat of a held button.
  virtual void OnUIEvent(std::string_view command, bool firstRun) = 0;

 protected:
  ~UIEvent() = default;
};

}  // namespace pomvel::game

#pragma once

namespace pomvel::game {

/// Hears, every frame, that its badge is in view but has its holder switched off.
class UIEventInWorldVisible {
 public:
  virtual void OnUIEventInWorldVisible() = 0;

 protected:
  ~UIEventInWorldVisible() = default;
};

}  // namespace pomvel::game

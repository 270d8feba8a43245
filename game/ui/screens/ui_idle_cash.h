#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Offers the offline earnings, and hands the amount that the player chose to whoever opened it.
class UIIdleCash final : public SceneBehaviour {
 public:
  void Init(std::string resource, double normalAmount, double adAmount, double premiumAmount,
            std::function<void(double)> onClose);
  /// With `callback`, the plain amount is paid first.
  void Hide(bool callback);
  void OnClickNormal();

 private:
  double normalAmount = 0;
  std::function<void(double)> onClose;
};

}  // namespace pomvel::game

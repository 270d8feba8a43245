#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Tells the player how much of a currency is missing.
class UIMissingCurrency final : public SceneBehaviour {
 public:
  void Open(const std::string& /*resourceId*/, double /*currentAmount*/, double /*requiredAmount*/) {
    Object().SetActive(true);
  }
};

}  // namespace pomvel::game

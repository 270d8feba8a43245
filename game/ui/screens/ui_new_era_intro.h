#pragma once

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// Introduces the era that an area has just opened.
class UINewEraIntro final : public SceneBehaviour {
 public:
  void Open(int /*currentEraLevel*/) { Object().SetActive(true); }
};

}  // namespace pomvel::game

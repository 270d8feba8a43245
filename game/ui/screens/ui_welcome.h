#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace pomvel::game {

/// The first screen of a new player, who accepts the terms on it.
class UIWelcome final : public SceneBehaviour {
 public:
  void Open(std::function<void()> callbackClick);
  void Hide();
  /// The accept button.
  void OnClick();

 private:
  std::function<void()> callbackClick;
};

}  // namespace pomvel::game

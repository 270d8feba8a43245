#pragma once

#include "engine/scene/scene_object.h"
#include "game/model/config/amounts.h"

namespace pomvel::game {

class UIRoot;

/// The bar with the player's coins, the coins expected in a minute, and the cash. It fills "coins", "main_res_icon",
/// "coins_change" and "cash" of the root on its object.
class UIResources final : public SceneBehaviour {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Amounts tmp;
  Ref<UIRoot> root;
};

}  // namespace pomvel::game

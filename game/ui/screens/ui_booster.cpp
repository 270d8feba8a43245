/*
 * Sets both buttons each frame from the flags; a booster limited by cost also needs a storage that
 * covers it.
 */
#include "game/ui/screens/ui_booster.h"

#include "engine/ui/button.h"
#include "game/app/global.h"
#include "game/model/config/variables.h"
#include "game/model/config/wf_config.h"
#include "game/model/economy/storage.h"

namespace pomvel::game {

void UIBooster::OnFrame() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level) return;
  const Global& global = *Global::Instance();
  const BoosterConfig& config = level->boosters.at(Id);
  const auto canPay = [&] {
    return global.MetaStorage->HasAtLeast(DynamicNumber::EvalDict(config.cost, global.Variables->Vars, cost_));
  };
  // The cost is evaluated last, and just for a booster that can be activated and is limited by
  // cost.
  ActivateButton->Interactable = CanActivate && (config.limitType != BoosterConfig::LimitType::COST || canPay());
  ExtendButton->Interactable = CanExtend;
}

}  // namespace pomvel::game

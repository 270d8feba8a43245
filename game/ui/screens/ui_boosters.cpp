#include "game/ui/screens/ui_boosters.h"

#include "game/app/global.h"
#include "game/model/config/wf_config.h"
#include "game/model/progress/boosters.h"
#include "game/model/time/game_time.h"

namespace pomvel::game {

void UIBoosters::DoTimeWarp() {
  const Global& global = *Global::Instance();
  const LevelConfig& level = *WFConfig::Instance().CurrentLevel;
  Boosters& boosters = *global.Boosters;
  const double now = global.GameTime->CurrentTime;
  if (!boosters.CanUseTimewarpBooster(now)) return;

  const auto duration = static_cast<float>(level.timewarpFastForwardDuration.Eval(boosters.GetVariables("timewarp")));
  boosters.IncTimewarpBoosterUsed(now, duration + level.timewarpSlotDuration);
  boosters.ExtendBoosterIfActive(level.uiBoosterCoins, now, duration);
  global.GameTime->DoFastForwardFor(duration, {});
}

}  // namespace pomvel::game

/*
 * Rewrites the warp's duration and the hint about the free warp in every frame while a level is
 * loaded, so both follow the clock and the boosters without any message.
 */
#include "game/ui/screens/ui_time_warp_offer.h"

#include "game/app/global.h"
#include "game/app/translation/tr.h"
#include "game/model/config/wf_config.h"
#include "game/model/time/game_time.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/screens/ui_boosters.h"

namespace pomvel::game {
namespace {

// The first case that holds wins: ready now, unlocked but still waiting, or locked, naming the
// node that unlocks it. Without such a node the hint is empty.
std::string FreeWarpHint(const LevelConfig& level) {
  const Boosters& boosters = *Global::Instance()->Boosters;
  const double now = Global::Instance()->GameTime->CurrentTime;
  if (boosters.CanUseTimewarpBooster(now)) return TR::_("timewarp_ready");
  if (boosters.IsTimewarpUnlocked()) return TR::_("timewarp_waiting");
  const LevelConfig::Node* key = level.nodes.TryGet(level.timewarpUnlockNode);
  return key ? TR::_("timewarp_locked", TR::_(key->popupTitleMain)) : "";
}

}  // namespace

void UITimeWarpOffer::OnFrame() {
  const Ref<LevelConfig> level = WFConfig::Instance().CurrentLevel;
  if (!level) return;
  UIRoot& root = *Object().Find<UIRoot>();
  const double minutes = UIBoosters::TimeWarpDuration() / 60;
  // One decimal at most: 5400 seconds show as 90, 100 seconds as 1.7.
  root.UISetText("timewarp_duration", TR::_("timewarp_duration", Format("{0:0.#}", minutes)));
  root.UISetText("timewarp_hint", FreeWarpHint(*level));
}

}  // namespace pomvel::game

/*
 * Runs the introductory slides as a routine that shows one, reports its index to analytics and
 * waits for `OnClickNext` to set a flag. After the last slide it calls `finishCall`.
 */
#include "game/ui/screens/ui_tutorial.h"

#include "engine/base/format.h"
#include "game/model/config/wf_config.h"
#include "services/analytics/engine_analytics.h"

namespace pomvel::game {

void UITutorial::StartTutorial(std::function<void()> finishCall) {
  Object().SetActive(true);
  EngineAnalytics::CustomEvent(WFConfig::Instance().Global.trackingTutorialStart);
  StartRoutine(RunTutorialRoutine(std::move(finishCall)));
}

void UITutorial::Hide() {
  // Ends a run that is still waiting, so its `finishCall` is not called.
  StopAllRoutines();
  for (const Ref<SceneObject>& slide : steps) slide->SetActive(false);
  Object().SetActive(false);
}

Routine UITutorial::RunTutorialRoutine(std::function<void()> finishCall) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]->SetActive(true);
    EngineAnalytics::CustomEvent(Format("{0}_{1}", WFConfig::Instance().Global.trackingTutorialStep, i));
    while (!_buttonPressed) co_await NextFrame{};
    steps[i]->SetActive(false);
    // Cleared so that one press moves on by one slide only.
    _buttonPressed = false;
  }
  finishCall();
}

}  // namespace pomvel::game

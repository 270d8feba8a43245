/*
 * Asks a new player to accept the terms. `Open` stores what follows and shows the panel unticked;
 * `OnClick` records the new user, hides the panel and runs the callback once, whereas `Hide` drops
 * it.
 */
#include "game/ui/screens/ui_welcome.h"

#include <utility>

#include "game/app/trackable_events.h"
#include "services/storage/preferences.h"

namespace pomvel::game {

void UIWelcome::Open(std::function<void()> callbackClick) {
  this->callbackClick = std::move(callbackClick);
  Object().SetActive(true);
  Untick();
}

void UIWelcome::Hide() {
  Untick();
  Object().SetActive(false);
  callbackClick = nullptr;
}

void UIWelcome::OnClick() {
  TrackableEvents& funnel = *TrackableEvents::Instance();
  funnel.isNewUser = true;
  Preferences::Get().SetInt("newUser", 1);
  funnel.FirstOpenApplication();
  funnel.TrackTutorialProgress("Term", "term");
  funnel.Delay(funnel.isDone);
  Object().SetActive(false);
  if (const auto accept = std::exchange(callbackClick, nullptr)) accept();
}

void UIWelcome::Untick() {
  AcceptToggle->SetOn(false);
  // Called directly, so it runs even if the toggle was off already.
  OnToggle();
}

}  // namespace pomvel::game

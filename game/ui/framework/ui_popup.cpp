/*
 * Passes frames and commands on to the current source, and does nothing while there is none.
 */
#include "game/ui/framework/ui_popup.h"

#include "game/app/game_event_tracker.h"
#include "game/app/global.h"
#include "game/ui/framework/ui_root.h"

namespace pomvel::game {

void UIPopup::Show(Ref<UIPopupDataSource> source) {
  // Set before the object is activated, so the popup has its new source from the moment it
  // appears.
  Source = source;
  shownInFrame_ = Time::Frame();
  Object().SetActive(true);
  Global::Instance()->EventTracker->TrackEvent(GameEvent::POPUP_OPEN, Object().Name());
}

void UIPopup::Hide() {
  // From here on, late commands reach nobody.
  Source = nullptr;
  Object().SetActive(false);
}

// Looked up anew at each enabling; without a root there is no refresh.
void UIPopup::OnEnable() { Root = Object().FindInChildren<UIRoot>(); }

void UIPopup::OnFrame() {
  if (Root && Source) Source->RefreshUIPopup(*this, *Root);
}

void UIPopup::OnUIEvent(std::string_view command, bool firstRun) {
  if (Source) Source->OnPopupUIEvent(command, firstRun);
}

}  // namespace pomvel::game

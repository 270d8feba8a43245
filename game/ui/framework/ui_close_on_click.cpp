/*
 * Closes an object either on a direct tap or on a named command, never on both: an empty `Command`
 * selects the tap. `CloseShadow` works beside it by disabling the "close" button for a moment
 * whenever its object is enabled.
 */
#include "game/ui/framework/ui_close_on_click.h"

#include "game/app/game_event_tracker.h"
#include "game/app/global.h"
#include "game/ui/framework/ui_event_on_click.h"
#include "kit/core/qn_object_recycler.h"

namespace pomvel::game {
namespace {

constexpr double kDeafSeconds = 0.42;

}  // namespace

void UICloseOnClick::Close() {
  Log::Info("Close");
  // Reported first, while the object still has its name and has not been destroyed or handed back.
  Global::Instance()->EventTracker->TrackEvent(GameEvent::POPUP_CLOSE, Object().Name());
  if (Type == CloseType::DEACTIVATE) Object().SetActive(false);
  if (Type != CloseType::DESTROY) return;
  // An object with this mark goes back to the recycler; others are really destroyed.
  if (Object().Find<QNObjectRecyclerDepositMe>()) {
    QNObjectRecycler::DepositObject(Object(), false);
  } else {
    Object().Destroy();
  }
}

void UICloseOnClick::OnPointerClick(const ui::Pointer&) {
  if (Command.empty()) Close();
}

void UICloseOnClick::OnUIEvent(std::string_view command, bool) {
  if (!Command.empty() && command == Command) Close();
}

void CloseShadow::OnEnable() {
  const Ref<UIEventOnClick> button = Object().Find<UIEventOnClick>();
  if (button && button->Command == "close") StartRoutine(EnableInSeconds(button));
}

Routine CloseShadow::EnableInSeconds(Ref<SceneBehaviour> button) {
  // Only the button's behaviour is switched off; the object stays active and visible.
  button->SetEnabled(false);
  co_await Seconds{kDeafSeconds};
  button->SetEnabled(true);
}

}  // namespace pomvel::game

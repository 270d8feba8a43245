/*
 * Turns taps and holds on a button into commands for a handler above it. A press starts a routine
 * that waits, then sends the command again and again at shrinking intervals; the release ends it
 * and notes whether anything was repeated, so that the tap that follows is dropped. A press
 * shorter than the wait repeats nothing and counts as an ordinary tap.
 */
#include "game/ui/framework/ui_event_on_click.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "game/app/global.h"
#include "game/ui/framework/ui_event.h"

namespace pomvel::game {
namespace {

constexpr double kSecondsBeforeHolds = 0.1;
constexpr float kFirstInterval = 0.1f;
constexpr double kSpeedUp = 0.002;

/// Delivers from the parent of `object` upwards, and keeps the tap from the map if that reached somebody.
template <class Handler>
void DeliverAbove(const SceneObject& object, const auto& call) {
  // Starting at the parent keeps an object from answering itself. `UIBubbleUpClick` relies on
  // this: it is a click handler too and would otherwise call itself without end.
  const bool isTaken = object.Parent() && object.Parent()->DeliverUp<Handler>(call);
  if (isTaken && Global::Instance()) Global::Instance()->MarkInputAsUsed();
}

}  // namespace

void UIEventOnClick::SetInteractable(bool interactable) {
  // Must come before the state changes, or the image's first tint would be stored as the colour of
  // the new state.
  TakeImage();
  _interactable = interactable;
  if (Image) Image->Tint = interactable ? interactableColor : nonInteractableColor;
}

void UIEventOnClick::OnStart() {
  _isparentNotNull = static_cast<bool>(Object().Parent());
  TakeImage();
}

void UIEventOnClick::OnEnable() { StartRoutine(DelayInSeconds()); }

// Clearing `delay` makes the next enabling wait its 0.1 seconds again before a press can start a
// hold.
void UIEventOnClick::OnDisable() {
  delay = false;
  EndHold();  // The release will not be heard.
}

void UIEventOnClick::OnPointerClick(const ui::Pointer&) {
  if (!Object().Parent() || !_interactable || powerClicked) return;
  Trace("OnPointerClick");
  Send(true);
}

void UIEventOnClick::OnPointerDown(const ui::Pointer&) {
  if (!delay) return;
  Trace("OnPointerDown");
  if (!powerClick || !_interactable) return;
  powerClicked = false;
  EndHold();  // That of another finger.
  hold_ = StartRoutine(PointerDownRoutine());
}

void UIEventOnClick::OnPointerUp(const ui::Pointer&) {
  if (!powerClick) return;
  Trace("OnPointerUp");
  // Read before `EndHold` sets the count back to 0. The flag lasts until a later press clears it.
  if (powerKlickIterationCount > 0) powerClicked = true;
  EndHold();
}

Routine UIEventOnClick::DelayInSeconds() {
  co_await Seconds{kSecondsBeforeHolds};
  delay = true;
}

Routine UIEventOnClick::PointerDownRoutine() {
  co_await Seconds{pointerDownWaitTime};
  float wait = kFirstInterval;
  while (true) {
    // The first two sends are 0.1 seconds apart, the next gaps are 0.098, 0.096 and so on, until
    // after about fifty repeats hardly any wait is left.
    if (powerKlickIterationCount > 0 && powerClickSpeedUp && wait > kSpeedUp) wait -= static_cast<float>(kSpeedUp);
    if (_isparentNotNull) {
      Trace("PowerClick");
      Send(powerKlickIterationCount++ == 0);  // Counted first: the command may end the hold.
    }
    co_await Seconds{wait};
  }
}

void UIEventOnClick::TakeImage() {
  if (Image) return;
  Image = Object().Find<ui::Image>();
  // The tint found goes to the colour of the present state; the other colour keeps its set value.
  if (Image) (_interactable ? interactableColor : nonInteractableColor) = Image->Tint;
}

void UIEventOnClick::Send(bool firstRun) {
  DeliverAbove<UIEvent>(Object(), [&](UIEvent& handler) { handler.OnUIEvent(Command, firstRun); });
}

void UIEventOnClick::EndHold() {
  StopRoutine(hold_);
  powerKlickIterationCount = 0;
}

void UIEventOnClick::Trace(std::string_view event) const {
  // The level is checked first so that no text is formatted for nothing.
  if (Log::IsHeard(LogLevel::kInfo)) Log::Info(fmt::format("{} {}", event, Command), Object().Name());
}

void UIBubbleUpClick::OnPointerClick(const ui::Pointer& pointer) {
  DeliverAbove<ui::ClickHandler>(Object(), [&](ui::ClickHandler& handler) { handler.OnPointerClick(pointer); });
}

}  // namespace pomvel::game

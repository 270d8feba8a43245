/*
 * Turns the events of fingers and the wheel into calls to the handlers of widgets. A press casts a
 * ray into the stage and stores, under the finger's id, the objects that take its press, click and
 * drag; later moves and the release go to these, wherever the finger is by then. A down that hits
 * nothing stores nothing, so the rest of that finger's events are ignored. Stored objects are
 * checked again before they are told anything, as they may have stopped running since.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/stage.h"

namespace pomvel::ui {
namespace {

/// The first object from `start` upwards with a running `Handler`.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> start) {
  // The empty callback makes the delivery a mere search: only the object that it returns matters.
  return start ? start->DeliverUp<Handler>([](Handler&) {}) : nullptr;
}

/// Calls the handlers of this very object, if they still run.
template <class Handler>
void Tell(Ref<SceneObject> object, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
  // Without this check the delivery would climb on to an ancestor when this object no longer has a
  // running handler.
  if (!object || Receiver<Handler>(object) != object) return;
  object->DeliverUp<Handler>([&](Handler& handler) { (handler.*event)(pointer); });
}

}  // namespace

Ref<SceneObject> PointerRouter::ClickTargetAt(Vec2 screenPoint) const {
  return Receiver<ClickHandler>(InteractableAt(screenPoint));
}

bool PointerRouter::Covers(Vec2 screenPoint) { return stage_.Raycast(screenPoint).has_value(); }

Claim PointerRouter::OnPointerDown(const Finger& finger) {
  const std::optional<ShownWidget> hit = stage_.Raycast(finger.ScreenPosition);
  if (!hit) return Claim::kNone;

  // A widget that is not interactable still claims the finger, but its press is stored with no
  // receivers.
  const Ref<SceneObject> start = hit->isInteractable ? &hit->rect->Object() : nullptr;
  const Press& press = presses_[finger.Id] = {Receiver<PressHandler>(start), Receiver<ClickHandler>(start),
                                              Receiver<DragHandler>(start), finger.ScreenPosition};
  Tell(press.pressed, &PressHandler::OnPointerDown, {finger.ScreenPosition});
  return hit->letsDragsThrough ? Claim::kTap : Claim::kAll;
}

void PointerRouter::OnPointerMove(const Finger& finger) {
  const auto found = presses_.find(finger.Id);
  if (found == presses_.end()) return;
  Press& press = found->second;
  // The last position moves on only while dragging, so the first drag event includes the way
  // before it: a press at x 100 that becomes a drag at 112 reports 12.
  const Pointer pointer{finger.ScreenPosition, finger.ScreenPosition - press.draggedTo};

  press.isDragging = finger.IsDrag && press.dragged;
  if (press.pressed && !press.hasLeft) {
    // During a drag the press survives only if the same object takes both, even when the finger is
    // outside it. `hasLeft` is not cleared again, so the exit is told once.
    press.hasLeft = press.isDragging ? press.dragged != press.pressed
                                     : Receiver<PressHandler>(InteractableAt(pointer.position)) != press.pressed;
    if (press.hasLeft) Tell(press.pressed, &PressHandler::OnPointerExit, pointer);
  }
  if (press.isDragging) {
    press.draggedTo = pointer.position;
    Tell(press.dragged, &DragHandler::OnDrag, pointer);
  }
}

void PointerRouter::OnPointerUp(const Finger& finger) {
  // The entry is taken out before any handler runs, so the press is already over for a handler
  // that calls back into the router.
  const auto ended = presses_.extract(finger.Id);
  if (!ended) return;
  const Press& press = ended.mapped();
  const Pointer pointer{finger.ScreenPosition};

  Tell(press.pressed, &PressHandler::OnPointerUp, pointer);
  if (press.isDragging) Tell(press.dragged, &DragHandler::OnDragEnd, pointer);
  // The target is looked up after the up handlers have run, so a widget that they disabled gets no
  // click. A finger that became a drag does not click, even if nothing took the drag.
  if (!finger.IsDrag && ClickTargetAt(pointer.position) == press.clicked) {
    Tell(press.clicked, &ClickHandler::OnPointerClick, pointer);
  }
}

bool PointerRouter::OnWheel(Vec2 screenPoint, float steps) {
  const std::optional<ShownWidget> hit = stage_.Raycast(screenPoint);
  // A widget that lets drags through leaves the wheel to others too. Any other widget uses it up,
  // even when no handler hears of it.
  if (!hit || hit->letsDragsThrough) return false;
  if (hit->isInteractable) {
    hit->rect->Object().DeliverUp<WheelHandler>([=](WheelHandler& handler) { handler.OnWheel(steps); });
  }
  return true;
}

Ref<SceneObject> PointerRouter::InteractableAt(Vec2 screenPoint) const {
  const std::optional<ShownWidget> hit = stage_.Raycast(screenPoint);
  return hit && hit->isInteractable ? &hit->rect->Object() : nullptr;
}

}  // namespace pomvel::ui

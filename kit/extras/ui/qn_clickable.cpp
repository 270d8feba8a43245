/*
 * Each frame looks for a fresh press, casts a ray through it from the target camera against this
 * object's own collider alone, and on a hit broadcasts first and sends the named message second. A
 * frame without a fresh press ends before the collider is looked up.
 */
#include "kit/extras/ui/qn_clickable.h"

#include <limits>
#include <optional>

#include "engine/input/input.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/message_receiver.h"
#include "kit/core/qn_messenger.h"

namespace pomvel {
namespace {

/// Where a press began in this frame. While there is a touch, only the first touch counts.
std::optional<Vec2> NewPress() {
  // A finger that is merely held returns nothing here instead of falling through to the mouse, so
  // while it stays down a mouse press cannot count as a click.
  if (const std::optional<Finger> touch = Input::FirstTouch()) {
    return touch->IsNew ? std::optional(touch->ScreenPosition) : std::nullopt;
  }
  return Input::WentDown(KeyCode::Mouse0) ? std::optional(Input::MousePosition()) : std::nullopt;
}

}  // namespace

void QNClickable::OnFrame() {
  const std::optional<Vec2> press = NewPress();
  if (!press) return;
  const Ref<Collider3D> collider = Object().Find<Collider3D>();
  if (!collider || !collider->Raycast(targetCamera->ScreenPointToRay(*press), std::numeric_limits<float>::max()))
    return;
  if (!ClickMessage.empty()) QNMessenger::Broadcast(ClickMessage);
  SendNamedMessage();
}

void QNClickable::SendNamedMessage() {
  const std::string name = includeSendTarget ? methodeNameWithTarget : methodeNameWithoutTarget;
  const std::any argument = includeSendTarget ? std::any(Ref(Object())) : std::any();
  if (receiver) {
    requireReceiver ? SendRequired(*receiver, name, argument) : receiver->Send(name, argument);
  } else {
    requireReceiver ? SendUpRequired(Object(), name, argument) : Object().SendUp(name, argument);
  }
}

}  // namespace pomvel

#pragma once

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/physics/contact_listener.h"

// Behaviours to put on an object for a while, to find out from the log what reaches it.

namespace pomvel {

/// Whenever a key or button goes down, names all that are held.
class QNKeyCodeFinderHelper final : public SceneBehaviour {
 public:
  void OnFrame() override {
    if (!Input::AnyWentDown()) return;
    for (const KeyCode key : EnumValues<KeyCode>()) {
      if (Input::IsHeld(key)) Log::Info(EnumName(key));
    }
  }
};

/// Logs every contact event of its object.
class QNCollisionFinderHelper final : public ContactListener {
 public:
  void OnContact(ContactEvent event, const Contact& contact) override {
    Log::Info(Format("{0} {1}", event, contact), Object().ToString());
  }
};

}  // namespace pomvel

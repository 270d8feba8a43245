#pragma once

#include <any>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace pomvel {

/// For a behaviour that says which named messages its `OnMessage` acts on, so that a sender can insist on being heard.
class MessageReceiver {
 public:
  virtual bool Handles(std::string_view name) const = 0;

 protected:
  ~MessageReceiver() = default;
};

/// As `Send` and `SendUp`, with an error in the log when no `MessageReceiver` on the way handles the message.
void SendRequired(SceneObject& object, std::string_view name, std::any argument = {});
void SendUpRequired(SceneObject& object, std::string_view name, std::any argument = {});

}  // namespace pomvel

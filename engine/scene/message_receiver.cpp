/*
 * Sends a message just as the plain calls do, but first logs an error if no receiver on the way
 * says that it handles it.
 */
#include "engine/scene/message_receiver.h"

#include <algorithm>

#include "engine/base/format.h"

namespace pomvel {
namespace {

bool HasReceiver(const SceneObject& object, std::string_view name) {
  return std::ranges::any_of(object.FindAll<MessageReceiver>(), [&](const auto& one) { return one->Handles(name); });
}

void ReportUnheard(const SceneObject& object, std::string_view name) {
  Log::Error(Format("nobody handles the message {0}", name), object.ToString());
}

}  // namespace

void SendRequired(SceneObject& object, std::string_view name, std::any argument) {
  if (!HasReceiver(object, name)) ReportUnheard(object, name);
  object.Send(name, std::move(argument));
}

void SendUpRequired(SceneObject& object, std::string_view name, std::any argument) {
  // Climbs from the object to the nearest one that handles the message. Climbing past the root
  // leaves `hearer` empty, which is how nobody is recognised.
  Ref<SceneObject> hearer = object;
  while (hearer && !HasReceiver(*hearer, name)) hearer = hearer->Parent();
  if (!hearer) ReportUnheard(object, name);
  object.SendUp(name, std::move(argument));
}

}  // namespace pomvel

/*
 * Keeps the untyped half of the bus: adding a handler under a name, finding the entry of a name,
 * and dropping the handlers whose object is gone.
 */
#include "kit/core/qn_messenger.h"

namespace pomvel {

void QNMessenger::EventListeners::Sweep() {
  // Runs backwards, so a removal shifts only the entries already looked at.
  for (int i = Listeners.size - 1; i >= 0; --i) {
    if (!Listeners[i].LifecycleObject) Listeners.RemoveAt(i);
  }
  hasDead = false;
}

void QNMessenger::AddListenerInternal(std::string_view messageName, Ref<SceneObject> lifecycleObject,
                                      std::any handler) {
  if (!lifecycleObject) return;
  std::shared_ptr<EventListeners>& entry = (*eventTable)[std::string(messageName)];
  if (!entry) entry = std::make_shared<EventListeners>();
  entry->Listeners.Add({std::make_shared<const std::any>(std::move(handler)), lifecycleObject});
}

std::shared_ptr<QNMessenger::EventListeners> QNMessenger::Find(std::string_view messageName) {
  const auto found = eventTable->find(messageName);
  return found == eventTable->end() ? nullptr : found->second;
}

}  // namespace pomvel
